/*
 * Builds round pieces by carrying a profile of radius and height points about the y axis. Lathe,
 * cylinder and disc each prepare such a profile and pass it to Turn, while the torus works out its
 * own grid because its normals are known exactly. In each shape Describe names the fields to read
 * and a Check to run after reading, and Build relies on the limits that Check enforces.
 * TurnedShapes pairs each shape's name with its reader.
 */
#include "engine/model/occlusion.h"
#include "engine/model/shapes/reading.h"

namespace engine {
namespace {

// A whole number, so that the ripple at 360 degrees meets the one at 0 and the closed seam shows
// no step.
constexpr int kPleats = 12;

/// A profile of (radius, height) points, turned about the y axis.
Piece Turn(const std::vector<Vec2>& profile, int sides, const Setting& setting, float pleatDepth = 0) {
  Piece piece;
  piece.AddSurface(sides, std::ssize(profile), Piece::Seam::Closed, setting.paint, [&](int column, int row) {
    const float yaw = 360.0f * column / sides;
    // The ripple scales the radius between 1 - pleatDepth and 1 + pleatDepth. At depth 0 the
    // factor is exactly 1, which leaves plain shapes round.
    return YawDirection(yaw) * profile[row].x * (1 + pleatDepth * Cos(yaw * kPleats)) + kUp * profile[row].y;
  });
  return piece;
}

// Radius 1 from height 0 to 2 gives half sizes of 0.88, 1 and 0.88 about a centre at height 1,
// with 0.88 as the last argument.
Occluder Drum(float radius, float bottom, float top) {
  const Vec3 half(radius * 0.88f, (top - bottom) / 2, radius * 0.88f);
  return BoxOccluder(kUp * (bottom + half.y), half, std::min(half.x, half.y));
}

// Replaces each inner point by two, a quarter of the way toward its neighbours, and keeps both
// ends. (0,0), (4,0), (4,4) becomes (0,0), (3,0), (4,1), (4,4). A pass turns n points into 2n - 2,
// so three points grow to 4, 6 and 10, and a profile of two stays as it is. It must not be empty.
std::vector<Vec2> CutCorners(const std::vector<Vec2>& profile) {
  std::vector<Vec2> cut{profile.front()};
  for (std::size_t i = 1; i + 1 < profile.size(); ++i) {
    cut.push_back(Lerp(profile[i], profile[i - 1], 0.25f));
    cut.push_back(Lerp(profile[i], profile[i + 1], 0.25f));
  }
  cut.push_back(profile.back());
  return cut;
}

struct Lathe : Shape {
  static void Describe(Schema<Lathe>& schema) {
    schema.Fields<&Lathe::lathe, &Lathe::smooth, &Lathe::pleats, &Lathe::sides>();
    schema.AfterRead<&Lathe::Check>();
  }

  std::vector<Vec2> lathe;
  int smooth = 1;
  float pleats = 0;
  std::optional<int> sides;

  void Check(const Node& node) const {
    if (lathe.size() < 2) node.Fail("a lathe needs at least two points");
    if (smooth < 0 || smooth > 3) node.Fail("'smooth' must be 0 to 3");
    if (sides && (*sides < 3 || *sides > 64)) node.Fail("'sides' must be 3 to 64");
  }

  Piece Build(const Setting& setting) const override {
    std::vector<Vec2> profile = lathe;
    for (int pass = 0; pass < smooth; ++pass) profile = CutCorners(profile);
    Bounds extent;
    for (const Vec2& point : profile) extent.Add(Vec3(point, 0));
    // Measured after smoothing, which can pull the widest point inward, so the number of sides
    // suits the radius that is really built.
    const int needed = setting.Sides(extent.max.x);
    // A multiple of kPleats, so that every pleat gets the same columns. With two they fall exactly
    // on crest and trough, with four also halfway between. If 10 sides are needed it takes 24, and
    // if 20 are needed, 48. Sides given in the data override both.
    const int pleated = kPleats * (needed > kPleats + 2 ? 4 : 2);
    Piece piece = Turn(profile, sides.value_or(pleats != 0 ? pleated : needed), setting, pleats);
    piece.occluders = {Drum(extent.max.x, extent.min.y, extent.max.y)};
    return piece;
  }
};

struct Cylinder : Shape {
  static void Describe(Schema<Cylinder>& schema) {
    schema.Fields<&Cylinder::cylinder, &Cylinder::top, &Cylinder::round>();
    schema.AfterRead<&Cylinder::Check>();
  }

  Vec2 cylinder;  ///< Radius and height.
  // The upper radius. Without it the sides are straight.
  std::optional<float> top;
  float round = 0.02f;

  // The 1 merely lets a missing top pass the test.
  void Check(const Node& node) const { RequirePositive({cylinder.x, cylinder.y, top.value_or(1), round}, node); }

  Piece Build(const Setting& setting) const override {
    const float lower = cylinder.x, upper = top.value_or(lower), height = cylinder.y;
    // At most 45% of the smallest measure, so the lower and upper bevels can never meet. With
    // radius 0.03 and height 0.01 the default 0.02 shrinks to 0.0045.
    const float bevel = std::min(round, 0.45f * std::min({lower, upper, height}));
    std::vector<Vec2> profile{{0, 0}, {lower - bevel, 0}, {lower, bevel}, {upper, height - bevel}};
    // A straight bevel passes through half its size at the middle. This point lies further out, at
    // 0.3, close to where a true quarter circle would pass, and is left out where the bevel is too
    // small to show it.
    if (bevel > setting.tolerance * 5) profile.emplace_back(upper - bevel * 0.3f, height - bevel * 0.3f);
    profile.emplace_back(upper - bevel, height);
    if (upper > setting.cell) profile.emplace_back(upper / 2, height);
    profile.emplace_back(0, height);

    Piece piece = Turn(profile, setting.Sides(std::max(lower, upper)), setting);
    piece.occluders = {Drum(std::max(lower, upper), 0, height)};
    // The smaller radius less the bevel is inside the cylinder at every height, also when it
    // tapers. Radii 0.5 and 0.3 with a bevel of 0.02 give 0.28, less the tolerance. The values are
    // captured by copy because the function outlives this call.
    piece.hides = [height, radius = std::min(lower, upper) - bevel - setting.tolerance](Vec3 point) {
      return point.y > 0 && point.y < height && glm::length(Flat(point)) < radius;
    };
    return piece;
  }
};

struct Torus : Shape {
  static void Describe(Schema<Torus>& schema) {
    schema.Fields<&Torus::torus>();
    schema.AfterRead<&Torus::Check>();
  }

  Vec2 torus;  ///< The radii of the ring and of its tube.

  void Check(const Node& node) const { RequirePositive({torus.x, torus.y}, node); }

  Piece Build(const Setting& setting) const override {
    const int sides = setting.Sides(torus.x + torus.y) + 2;
    const int rows = setting.Sides(torus.y);
    Piece piece;
    // Only the columns are closed by the seam. The extra row lies at 360 degrees, on top of row 0,
    // and closes the tube.
    piece.AddGrid(sides, rows + 1, Piece::Seam::Closed, [&](int column, int row) {
      const Vec3 outward = YawDirection(360.0f * column / sides);
      // Row 0 faces away from the axis and the rows then turn upward: with radii 1 and 0.25 the
      // grid starts 1.25 from the axis.
      const Vec3 normal = outward * Cos(360.0f * row / rows) + kUp * Sin(360.0f * row / rows);
      return Placed(setting.paint, outward * torus.x + normal * torus.y, normal);
    });
    return piece;
  }
};

/// A flat circle or ring that faces up.
struct Disc : Shape {
  static void Describe(Schema<Disc>& schema) {
    schema.Fields<&Disc::disc, &Disc::hole>();
    schema.AfterRead<&Disc::Check>();
  }

  float disc = 0;
  float hole = 0;

  // The difference must be positive too, so the hole stays smaller than the disc.
  void Check(const Node& node) const { RequirePositive({disc, disc - hole}, node); }

  Piece Build(const Setting& setting) const override {
    // From the rim inward, the same direction in which the cylinder's profile crosses its top.
    return Turn({{disc, 0}, {hole, 0}}, setting.Sides(disc) + 1, setting);
  }
};

}  // namespace

std::vector<ShapeKind> TurnedShapes() {
  return {{"lathe", ReadShape<Lathe>},
          {"cylinder", ReadShape<Cylinder>},
          {"torus", ReadShape<Torus>},
          {"disc", ReadShape<Disc>}};
}

}  // namespace engine
