/*
 * Sweeps round-ended tubes along a path. Tube, Line and Limb each turn their fields into a path
 * over 0..1, and Swept::Sweep sets rings along it, skins them and strings ball occluders through
 * it. Tube and Line let Steps choose the number of stretches, while Limb sets its own and then
 * ties the vertices to two joints. Sweep relies on the checks made after reading, as it needs at
 * least one radius.
 */
#include <algorithm>

#include "engine/model/occlusion.h"
#include "engine/model/shapes/reading.h"

namespace engine {
namespace {

/// The smooth curve through `points`, for `t` in 0..1. Through three it is a parabola.
template <class T>
T Spline(const std::vector<T>& points, float t) {
  const int last = static_cast<int>(points.size()) - 1;
  // Two points give a straight line and a single one a constant, so one `radius` serves a whole
  // tube.
  if (last < 2) return Lerp(points.front(), points.back(), t);
  const float along = Clamp01(t) * last;
  // Keeps t = 1 in the last stretch, with u = 1, instead of reading past the end.
  const int i = std::min(static_cast<int>(along), last - 1);
  const T b = points[i], c = points[i + 1];
  // Beyond either end, a point is made up that continues the parabola through the nearest three.
  // For 0, 1, 4 the one before is 3 * (0 - 1) + 4 = 1, and the one after is 3 * (4 - 1) + 0 = 9.
  const T a = i > 0 ? points[i - 1] : 3.0f * (b - c) + points[2];
  const T d = i + 1 < last ? points[i + 2] : 3.0f * (c - b) + points[i - 1];
  const float u = along - i;
  return b + 0.5f * u * (c - a + u * (2.0f * a - 5.0f * b + 4.0f * c - d + u * (3.0f * (b - c) + d - a)));
}

/// A tube with round ends along some path, whose radius runs smoothly through `radius`.
struct Swept : Shape {
  static void Describe(Schema<Swept>& schema) { schema.RequiredFields<&Swept::radius>(); }

  // Spread evenly over the path, whatever the number of its points.
  std::vector<float> radius;

  using Path = std::function<Vec3(float t)>;

  void Check(const Node& node, std::size_t points) const {
    if (points < 2) node.Fail("expected at least two points");
    // An empty list counts as 0, so it fails here too.
    RequirePositive({radius.empty() ? 0 : std::ranges::min(radius)}, node);
  }

  /// How many straight stretches keep it within the tolerance.
  int Steps(const Path& path, std::size_t points, const Setting& setting) const {
    const int probes = 2 * static_cast<int>(std::max(points, radius.size()) - 1);
    // The radius goes in as a fourth coordinate, so that a bulge asks for steps just as a bend
    // does.
    const auto sample = [&](float i) { return Vec4(path(i / probes), Spline(radius, i / probes)); };
    float steps = 0;
    for (int i = 0; i < probes; ++i) {
      // Cutting a stretch in n shrinks its sag by n², so the root of sag over tolerance is the
      // number needed: 0.009 over 0.001 asks for 3. Fractions add up along the path, and a
      // straight, even tube ends at the minimum of 1.
      steps += std::sqrt(glm::distance((sample(i) + sample(i + 1)) / 2.0f, sample(i + 0.5f)) / setting.tolerance);
    }
    return std::clamp(static_cast<int>(std::ceil(steps)), 1, 200);
  }

  Piece Sweep(const Path& path, int steps, const Setting& setting) const {
    struct Ring {
      Vec3 center, side, front;
      float radius;
    };
    std::vector<Ring> rings;
    Piece piece;
    const float thickest = std::ranges::max(radius);
    // Askew to the axes, so that a tube along one of them still leaves something to project.
    Vec3 side(0.31f, 0.17f, 0.93f);
    for (int step = 0; step <= steps; ++step) {
      const float t = 1.0f * step / steps;
      // The curve may dip below its keys, even under 0, between them.
      const float girth = std::max(Spline(radius, t), 1e-4f);
      const Vec3 center = path(t);
      const Vec3 ahead = Normalized(path(std::min(t + 0.01f, 1.0f)) - path(std::max(t - 0.01f, 0.0f)));
      // Carried on from the ring before, not chosen afresh, so that the skin doesn't twist along
      // the path.
      side = Normalized(ProjectOnPlane(side, ahead));
      const int capRows = (setting.Sides(girth) + 2) / 4;
      // The first and last steps add the rows of a round cap, the others a single ring. With 3 cap
      // rows the start goes through -90, -60, -30 and 0 degrees. Sides gives at least 5, so
      // capRows is never 0.
      for (int row = step == 0 ? -capRows : 0; row <= (step == steps ? capRows : 0); ++row) {
        const float angle = 90.0f * row / capRows;
        rings.push_back({center + ahead * girth * Sin(angle), side, glm::cross(ahead, side), girth * Cos(angle)});
      }
    }
    // The grid needs equal rows, so the thickest ring sets the count for thin ones too.
    const int sides = setting.Sides(thickest);
    piece.AddSurface(sides, std::ssize(rings), Piece::Seam::Closed, setting.paint, [&](int column, int row) {
      const Ring& ring = rings[row];
      return ring.center +
             (ring.side * Cos(360.0f * column / sides) + ring.front * Sin(360.0f * column / sides)) * ring.radius;
    });

    // A ball for about every 1.5 radii between the ends, plus one: a distance of 0.7 at radius 0.1
    // gives 4 gaps and 5 balls.
    const int beads = std::clamp(static_cast<int>(glm::distance(path(0), path(1)) / thickest / 1.5f), 1, 6);
    for (int i = 0; i <= beads; ++i) {
      piece.occluders.push_back(BallOccluder(path(1.0f * i / beads), Vec3(Spline(radius, 1.0f * i / beads))));
    }
    return piece;
  }
};

struct Tube : Swept {
  static void Describe(Schema<Tube>& schema) {
    schema.Extends<Swept>();
    schema.Fields<&Tube::tube>();
    schema.AfterRead<&Tube::CheckPoints>();
  }

  std::vector<Vec3> tube;

  void CheckPoints(const Node& node) const { Check(node, tube.size()); }

  Piece Build(const Setting& setting) const override {
    const Path path = [&](float t) { return Spline(tube, t); };
    return Sweep(path, Steps(path, tube.size(), setting), setting);
  }
};

/// A tube that follows the surface of a ball.
struct Line : Swept {
  static void Describe(Schema<Line>& schema) {
    schema.Extends<Swept>();
    schema.Fields<&Line::line, &Line::lift>();
    schema.AfterRead<&Line::CheckPoints>();
  }

  std::vector<Vec2> line;
  std::vector<float> lift{0.003f};

  void CheckPoints(const Node& node) const {
    Check(node, line.size());
    if (lift.empty()) node.Fail("'lift' needs a value");
  }

  bool NeedsSurface() const override { return true; }

  Piece Build(const Setting& setting) const override {
    // The angles are blended as plain numbers before they go onto the ball. A line across the back
    // should run from 170 to 190, as 170 to -170 would go round the front.
    const Path path = [&](float t) { return setting.surface->Point(Spline(line, t), Spline(lift, t)); };
    return Sweep(path, Steps(path, line.size(), setting), setting);
  }
};

/// A tube through three joints, which bends smoothly at the middle one.
struct Limb : Swept {
  static void Describe(Schema<Limb>& schema) {
    schema.Extends<Swept>();
    schema.Fields<&Limb::limb, &Limb::span>();
    schema.AfterRead<&Limb::CheckSpan>();
  }

  std::array<std::string, 3> limb;
  // The stretch of the limb's curve that gets a tube, so that a sleeve can cover just a part of
  // it.
  Vec2 span{0, 1};

  void CheckSpan(const Node& node) const {
    Check(node, limb.size());
    if (span.x < 0 || span.x >= span.y || span.y > 1) node.Fail("'span' must rise, within 0 to 1");
  }

  std::span<const std::string> Joints() const override { return limb; }

  Piece Build(const Setting& setting) const override {
    const Setting::Joint upper = setting.findJoint(limb[0]), lower = setting.findJoint(limb[1]);
    const std::vector<Vec3> points{upper.position, lower.position, setting.findJoint(limb[2]).position};
    // Counted for the whole limb and scaled by the span: half of it at 8 gets 4. Steps might give
    // a straight limb a single stretch, which leaves no rings to bend.
    const float stepsInAll = setting.Sides(std::ranges::max(radius)) > 8 ? 8 : 4;
    Piece piece = Sweep([&](float t) { return Spline(points, Lerp(span.x, span.y, t)); },
                        static_cast<int>(std::ceil((span.y - span.x) * stepsInAll)), setting);

    const Vec3 along = Normalized(points[2] - points[0]);
    const float bending = glm::distance(points[0], points[2]) * 0.22f;
    for (Vertex& vertex : piece.vertices) {
      vertex.joints = {upper.index, lower.index};
      // The weight moves from the upper joint to the lower over 22% of the limb's reach on either
      // side of the middle joint, where it is half. It depends on position, not on t, so limbs
      // over the same joints bend alike whatever their span.
      vertex.secondJointWeight = glm::smoothstep(-bending, bending, glm::dot(vertex.position - lower.position, along));
    }
    piece.occluders.clear();  // It does not stay where it would leave its mark.
    return piece;
  }
};

}  // namespace

std::vector<ShapeKind> TubeShapes() {
  return {{"tube", ReadShape<Tube>}, {"line", ReadShape<Line>}, {"limb", ReadShape<Limb>}};
}

}  // namespace engine
