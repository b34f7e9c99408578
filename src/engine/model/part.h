#pragma once

#include <optional>

#include "engine/base/math/color.h"
#include "engine/content/types.h"
#include "engine/model/shapes/shape.h"
#include "engine/scene/component.h"

namespace engine {

/// One item of a model: a shape, a group of parts, or both. What is optional here is inherited from the part above.
struct Part {
  enum class Axis { x, y, z };

  /// Rises from 0 to 1 over a stretch of one of the part's axes.
  struct Ramp {
    Ramp() {}  // Not defaulted: clang reads the defaults below only after Part, which holds optional ramps.
    Vec2 over{0, 1};
    Axis axis = Axis::y;

    float At(Vec3 point) const { return InverseLerp(over.x, over.y, point[static_cast<int>(axis)]); }
  };

  struct Fade : Ramp {
    static void Describe(Schema<Fade>& schema);
    Color to;
  };

  struct Bend : Ramp {
    static void Describe(Schema<Bend>& schema);
    std::string to;
  };

  /// Each copy is moved and turned from the last.
  struct Repeat {
    static void Describe(Schema<Repeat>& schema);
    int count = 1;
    Vec3 step{0};
    Quat turn;
  };

  static void Describe(Schema<Part>& schema);
  void Read(const Node& node, ReadContext context);

  std::unique_ptr<Shape> shape;
  std::vector<Part> parts;
  Location where;

  // In the order in which they apply, from the outside in.
  std::vector<Axis> mirror;
  std::string joint;
  Repeat repeat;
  int ring = 1;
  std::vector<float> on;  ///< Yaw, pitch and perhaps a lift, on the ball above.
  float forward = 0;      ///< Turns what is placed `on` from the surface's normal towards +z.
  Vec3 at{0};
  float yaw = 0;
  Quat rotate;
  Vec3 scale{1};

  std::vector<Color> color;  ///< Copies take them in turn.
  std::optional<float> gloss;
  std::optional<float> glow;
  std::optional<Pattern> pattern;
  std::optional<bool> shadow;
  std::optional<bool> faceted;
  std::optional<Fade> fade;
  std::optional<Bend> bend;
  float detail = 1;
  bool trim = false;    ///< Left out of the coarse mesh.
  bool hidden = false;  ///< Its shape only carries the parts below it.

 private:
  void ReadShape(const Node& fields);
  void Check(const Node& node);
};

}  // namespace engine
