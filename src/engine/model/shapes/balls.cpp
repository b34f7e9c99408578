#include "engine/model/occlusion.h"
#include "engine/model/shapes/reading.h"

namespace engine {
namespace {

float Widest(const Egg& egg) { return std::max({egg.radii.x, egg.radii.y, egg.radii.z}); }

/// A soft spot of colour, such as a blush.
struct Tint {
  static void Describe(Schema<Tint>& schema) { schema.RequiredFields<&Tint::on, &Tint::radius, &Tint::color>(); }

  Vec2 on;
  float radius = 0;
  Color color;
};

struct Ball : Shape {
  static void Describe(Schema<Ball>& schema) {
    schema.Fields<&Ball::ball, &Ball::pear, &Ball::tints>();
    schema.AfterRead<&Ball::Prepare>();
  }

  Vec3 ball;
  float pear = 0;
  std::vector<Tint> tints;
  Egg egg;

  void Prepare(const Node& node) {
    RequirePositive({ball.x, ball.y, ball.z}, node);
    if (std::abs(pear) > 0.5f) node.Fail("'pear' must be -0.5 to 0.5");
    egg = {ball, pear};
  }

  const Egg* Surface() const override { return &egg; }

  Piece Build(const Setting& setting) const override {
    const int sides = (setting.Sides(Widest(egg)) + 1) / 2 * 2;
    const int rows = std::max(sides / 2, 4);
    Piece piece;
    piece.AddGrid(sides, rows + 1, Piece::Seam::Closed, [&](int column, int row) {
      const Vec2 place(360.0f * column / sides, 180.0f * row / rows - 90);
      return Placed(setting.paint, egg.Point(place), egg.Normal(place));
    });
    for (const Tint& tint : tints) Paint(piece, tint);
    piece.occluders = {BallOccluder(Vec3(0), ball)};
    piece.hides = [egg = egg, inner = Cos(180.0f / sides) * Cos(90.0f / rows)](Vec3 point) {
      return egg.Share(point) < inner;
    };
    return piece;
  }

  void Paint(Piece& piece, const Tint& tint) const {
    const Vec3 center = egg.Point(tint.on);
    for (Vertex& vertex : piece.vertices) {
      const float away = glm::smoothstep(tint.radius / 4, tint.radius, glm::distance(vertex.position, center));
      vertex.color = Lerp(vertex.color, Vec4(Vec3(Linear(tint.color)), vertex.color.a), tint.color.a * (1 - away));
    }
  }
};

/// A layer over a part of a ball: clothes, hair, an eyelid.
struct Shell : Shape {
  static void Describe(Schema<Shell>& schema) {
    schema.Fields<&Shell::shell, &Shell::around, &Shell::thick>();
    schema.AfterRead<&Shell::Check>();
  }

  std::array<Curve, 2> shell;  ///< The pitch of its lower and upper edge, by yaw.
  Vec2 around{-180, 180};
  float thick = 0.012f;

  void Check(const Node& node) const {
    if (shell[0].IsEmpty() || shell[1].IsEmpty()) node.Fail("a shell needs a lower and an upper edge");
    if (around.x >= around.y || around.y - around.x > 360) node.Fail("'around' must rise, by 360 at most");
  }

  bool NeedsSurface() const override { return true; }

  /// An edge whose keys start at yaw 0 is the same on both sides.
  Vec2 EdgesAt(float yaw) const {
    const auto pitch = [&](const Curve& edge) { return edge.Evaluate(edge.Keys()[0].x == 0 ? std::abs(yaw) : yaw); };
    return {pitch(shell[0]), pitch(shell[1])};
  }

  Piece Build(const Setting& setting) const override {
    const Egg& egg = *setting.surface;
    const float step = 360.0f / setting.Sides(Widest(egg));
    const float width = around.y - around.x;
    const bool closed = width == 360;
    float height = 0;
    for (const float share : {0.0f, 0.25f, 0.5f, 1.0f}) {
      const Vec2 edges = EdgesAt(around.x + width * share);
      height = std::max(height, edges.y - edges.x);
    }
    const glm::ivec2 cells = glm::max(glm::ceil(Vec2(width, height) / step), 1.0f);

    // Its flat sides sag between their corners, and must still clear the ball.
    const float lift = std::max(thick, Widest(egg) * (1 - Cos(step / 2) * Cos(step / 2)) * 1.1f);
    const float slope = glm::degrees(lift / egg.radii.y) * 0.7f;
    const int rim = thick > setting.tolerance * 2 ? 1 : 0;
    const int sideRim = closed ? 0 : rim;

    Piece piece;
    const auto placeAt = [&](int column, int row) {
      const float yaw = Lerp(around.x, around.y, 1.0f * column / cells.x);
      const Vec2 edges = EdgesAt(yaw);
      return Vec2(yaw, Lerp(edges.x, edges.y, 1.0f * row / cells.y));
    };
    piece.AddGrid(closed ? cells.x : cells.x + 1 + 2 * rim, cells.y + 1 + 2 * rim,
                  closed ? Piece::Seam::Closed : Piece::Seam::Open, [&](int column, int row) {
                    const glm::ivec2 cell(column - sideRim, row - rim);
                    const Vec2 place = placeAt(cell.x, cell.y);
                    Vec2 beyond = cell - glm::clamp(cell, glm::ivec2(0), cells);
                    if (std::abs(place.y) >= 90) beyond = {};
                    if (beyond == Vec2(0)) return Placed(setting.paint, egg.Point(place, lift), egg.Normal(place));
                    const Vec2 foot = place + beyond * slope;
                    const Vec3 outward = Normalized(egg.Point(foot) - egg.Point(place));
                    return Placed(setting.paint, egg.Point(foot, -setting.tolerance),
                                  Normalized(outward + egg.Normal(place) * 0.4f));
                  });
    piece.hides = [this, egg, top = 1 + lift / Widest(egg) * 0.1f](Vec3 point) {
      const float share = egg.Share(point);
      return share < top && share > 0.9f && Covers(egg.PlaceOf(point));
    };
    return piece;
  }

  bool Covers(Vec2 place) const {
    constexpr float kMargin = 3;  // Degrees, for the corners that its straight edges cut.
    const float yaw = around.x + Wrap(place.x - around.x, 360);
    const Vec2 edges = EdgesAt(yaw);
    return yaw <= around.y && (edges.x <= -90 || place.y > edges.x + kMargin) &&
           (edges.y >= 90 || place.y < edges.y - kMargin);
  }
};

}  // namespace

std::vector<ShapeKind> BallShapes() { return {{"ball", ReadShape<Ball>}, {"shell", ReadShape<Shell>}}; }

}  // namespace engine
