/*
 * Builds balls and the shells that lie over them. A ball works out its egg in Prepare once its
 * fields are read, and Surface lends that egg to the parts below, so Prepare has to run before
 * Build or Surface is used. A shell takes the lent egg from its setting, cuts it with the same
 * Facets as the ball and clips that grid to its own edges. Both leave a `hides` test behind: the
 * ball's for points inside it, the shell's for the skin of the ball that it covers.
 */
#include "engine/model/occlusion.h"
#include "engine/model/shapes/reading.h"

namespace engine {
namespace {

/// How a ball is cut into flat sides. Its shells share them, so that thin layers never cut through each other.
struct Facets {
  Facets(const Egg& ball, float tolerance) : egg(ball) {
    // Rounded up to an even number, so that half of it gives pitch steps as wide as the yaw steps:
    // 15 becomes 16 by 8, both 22.5 degrees. Below 8 sides the floor of 4 rows takes over.
    const int sides = (SidesWithin(tolerance, std::max({egg.radii.x, egg.radii.y, egg.radii.z})) + 1) / 2 * 2;
    count = {sides, std::max(sides / 2, 4)};
    step = Vec2(360, 180) / Vec2(count);
  }

  // Finds the cell that holds `place` and blends its four corners, which gives the point on the
  // flat side, not on the curve. At pitch 90 the share is 0, so the row past the pole has no
  // weight.
  Vec3 Point(Vec2 place) const {
    const Vec2 cell = (place + Vec2(0, 90)) / step;
    const Vec2 corner = glm::floor(cell) * step - Vec2(0, 90);
    const Vec2 share = glm::fract(cell);
    const auto along = [&](float pitch) {
      return Lerp(egg.Point({corner.x, pitch}), egg.Point({corner.x + step.x, pitch}), share.x);
    };
    return Lerp(along(corner.y), along(corner.y + step.y), share.y);
  }

  Egg egg;
  glm::ivec2 count;
  Vec2 step;
};

/// Both ends of `range`, and each `origin` + n `step` between them.
std::vector<float> Cuts(Vec2 range, float origin, float step) {
  std::vector<float> cuts{range.x};
  // The 0.01 skips a cut within about a hundredth of a step of either end, which would leave a
  // sliver or a doubled column. From -180 to 180 by 60, n runs from -2 to 2.
  for (float n = std::floor((range.x - origin) / step + 1.01f); origin + (n + 0.01f) * step < range.y; ++n) {
    cuts.push_back(origin + n * step);
  }
  cuts.push_back(range.y);
  return cuts;
}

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
    // Keeps 1 - pear * height at 0.5 or more, so that Egg can divide by it.
    if (std::abs(pear) > 0.5f) node.Fail("'pear' must be -0.5 to 0.5");
    egg = {ball, pear};
  }

  const Egg* Surface() const override { return &egg; }

  Piece Build(const Setting& setting) const override {
    const Facets facets(egg, setting.tolerance);
    Piece piece;
    piece.AddGrid(facets.count.x, facets.count.y + 1, Piece::Seam::Closed, [&](int column, int row) {
      const Vec2 place = Vec2(column, row) * facets.step - Vec2(0, 90);
      return Placed(setting.paint, egg.Point(place), egg.Normal(place));
    });
    for (const Tint& tint : tints) Paint(piece, tint);
    piece.occluders = {BallOccluder(Vec3(0), ball)};
    // The middle of a flat side sags to about this share of the radius, so a point below it is
    // under the flat sides too. Steps of 60 and 45 degrees give 0.87 * 0.92 = 0.80.
    piece.hides = [egg = egg, inner = Cos(facets.step.x / 2) * Cos(facets.step.y / 2)](Vec3 point) {
      return egg.Share(point) < inner;
    };
    return piece;
  }

  void Paint(Piece& piece, const Tint& tint) const {
    const Vec3 center = egg.Point(tint.on);
    for (Vertex& vertex : piece.vertices) {
      // Full strength up to a quarter of the radius, then fading to nothing: for 0.4, full to 0.1,
      // half at 0.25, none from 0.4. The distance runs straight through space, not along the
      // surface.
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
    if (around.x >= around.y || around.y - around.x > 360 || std::abs(around.x) > 360) {
      node.Fail("'around' must rise, by 360 at most");
    }
  }

  bool NeedsSurface() const override { return true; }

  /// An edge whose keys start at yaw 0 is the same on both sides.
  Vec2 EdgesAt(float yaw) const {
    const auto pitch = [&](const Curve& edge) { return edge.Evaluate(edge.Keys()[0].x == 0 ? std::abs(yaw) : yaw); };
    return {pitch(shell[0]), pitch(shell[1])};
  }

  Piece Build(const Setting& setting) const override {
    // Takes the tolerance that the ball was cut with, not the shell's own, or their flat sides
    // would differ and poke through each other.
    const Facets facets(*setting.surface, setting.surfaceTolerance);
    const Egg& egg = facets.egg;
    const bool closed = around.y - around.x == 360;
    const int rim = thick > setting.tolerance * 2 ? 1 : 0;
    const int sideRim = closed ? 0 : rim;
    const float slope = glm::degrees(thick / egg.radii.y) * 0.7f;
    // Counted from yaw 0, where the ball's first column is, so that the cuts fall on the ball's
    // corners. Both ends are in the list, so a full turn has two columns at one place and gets by
    // with an open seam.
    const std::vector<float> yaws = Cuts(around, 0, facets.step.x);
    const std::vector<float> pitches = Cuts({-90, 90}, -90, facets.step.y);
    const glm::ivec2 last(std::ssize(yaws) - 1, std::ssize(pitches) - 1);

    // The rows beyond an edge fold onto it, which leaves them no triangles.
    const auto vertexAt = [&](int column, int row) {
      const glm::ivec2 cell(column - sideRim, row - rim);
      const glm::ivec2 inside = glm::clamp(cell, glm::ivec2(0), last);
      const Vec2 edges = EdgesAt(yaws[inside.x]);
      // The upper edge is applied last, so where the edges cross, the shell shrinks to nothing.
      const Vec2 place(yaws[inside.x], std::min(std::max(pitches[inside.y], edges.x), edges.y));
      const Vec3 normal = egg.Normal(place);
      // A pole has no edge to close, so rim vertices there fall on their neighbours and make no
      // triangles.
      if (cell == inside || std::abs(place.y) >= 90) {
        return Placed(setting.paint, facets.Point(place) + normal * thick, normal);
      }
      // Rim vertices step outward by `slope` degrees and sink under the flat side by the
      // tolerance, which closes the gap between shell and ball.
      const Vec2 foot = place + Vec2(cell - inside) * slope;
      const Vec3 outward = Normalized(egg.Point(foot) - egg.Point(place));
      return Placed(setting.paint, facets.Point(foot) - normal * setting.tolerance,
                    Normalized(outward + normal * 0.4f));
    };
    Piece piece;
    piece.AddGrid(last.x + 1 + 2 * sideRim, last.y + 1 + 2 * rim, Piece::Seam::Open, vertexAt);
    // Matches points on the ball's surface itself, such as its vertices, whose share is 1. It
    // keeps a pointer to this shell, which must outlive the test.
    piece.hides = [this, egg](Vec3 point) {
      return std::abs(egg.Share(point) - 1) < 1e-3f && Covers(egg.PlaceOf(point));
    };
    return piece;
  }

  bool Covers(Vec2 place) const {
    constexpr float kMargin = 3;  // Degrees, for the corners that its straight edges cut.
    // Moves the yaw into the turn that starts at around.x: with `around` 90 to 270, a yaw of -100
    // becomes 260 and is within it. Below, an edge at a pole takes no margin, so the pole itself
    // can be covered.
    const float yaw = around.x + Wrap(place.x - around.x, 360);
    const Vec2 edges = EdgesAt(yaw);
    return yaw <= around.y && (edges.x <= -90 || place.y > edges.x + kMargin) &&
           (edges.y >= 90 || place.y < edges.y - kMargin);
  }
};

}  // namespace

std::vector<ShapeKind> BallShapes() { return {{"ball", ReadShape<Ball>}, {"shell", ReadShape<Shell>}}; }

}  // namespace engine
