#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/math/math.h"
#include "engine/render/gl/handle.h"

namespace engine::gl {

/// A vertex and a fragment shader in GLSL ES 3.00.
class Program {
 public:
  /// The version, the precision and then `prelude` go before both sources. Throws with the compiler's message.
  Program(std::string_view vertex, std::string_view fragment, std::string_view prelude = {});

  void Use() const;

  /// Frees what the shader compiler keeps between compiles, if it has compiled since it last did: a few MiB, which the
  /// next compile builds again in some 4 ms.
  static void ReleaseCompiler();

  /// Set uniforms of the program in use. A name that the shaders do not use is ignored.
  void Set(std::string_view name, int value) const;
  void Set(std::string_view name, float value) const;
  void Set(std::string_view name, Vec2 value) const;
  void Set(std::string_view name, Vec3 value) const;
  void Set(std::string_view name, Vec4 value) const;
  void Set(std::string_view name, const Mat4& value) const;
  void Set(std::string_view name, std::span<const Vec4> values) const;

 private:
  int Location(std::string_view name) const;

  Handle handle_;
  mutable std::map<std::string, int, std::less<>> locations_;
};

}  // namespace engine::gl
