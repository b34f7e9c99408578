#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/world/stage.h"

namespace engine {

class ContactMap;
class ShadowMap;

/// Readies the right variant of the surface shader for each thing in one picture.
class SurfaceShader {
 public:
  struct Light {
    const Stage* stage;
    const ShadowMap* shadows;
    const ContactMap* contact;
    Vec3 focus;           ///< The lamps nearest to this shine.
    int patternTaps = 1;  ///< How soft shadows are on floors and walls.
    int closeUpTaps = 1;
    float closeUpDistance = 0;  ///< What is nearer, and not batched, is lit pixel by pixel.
  };

  SurfaceShader(const View& view, const Light& light);

  void Use(const Stage::Item& item, Pattern pattern) const;

  /// For plain still things whose vertices are in the world's space.
  void UseForStills(Pattern pattern) const;

  /// Draws only the shadows that fall on `ground`.
  void DrawShadowCatcher(Geometry& ground) const;

  /// Draws geometry without any light, in the state that is set.
  static void DrawFlat(Geometry& geometry, const Mat4& toClip);

  /// Readies a shader that only places vertices.
  static void UseForDepth(const Mat4& worldToClip, const Mat4& placement);

 private:
  /// Feeds the program in use what it needs to light a thing.
  void UseLit(const gl::Program& program, const Material& material, const Mat4& placement, float rim) const;
  bool IsCloseUp(const Stage::Item& item) const;

  Mat4 worldToClip_;
  Vec3 eye_;
  Light light_;
  int lampCount_ = 0;
  std::vector<Vec4> lampPlaces_;
  std::vector<Vec4> lampColors_;
};

}  // namespace engine
