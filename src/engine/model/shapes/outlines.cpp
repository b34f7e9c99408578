#include <algorithm>

#include "engine/model/occlusion.h"
#include "engine/model/shapes/reading.h"

namespace engine {
namespace {

enum class Figure { Oval, Square, Star, Heart, Leaf, Drop, Bowl };

/// The point of a figure that reaches about 1 from its middle, going from its top towards -x.
Vec2 PointOf(Figure figure, float angle) {
  const float s = Sin(angle), c = Cos(angle);
  switch (figure) {
    case Figure::Oval:
      break;
    case Figure::Square:
      return Vec2(-s, c) * (1.12f - 0.12f * Cos(4 * angle));
    case Figure::Star: {
      const float fromTip = Wrap(angle + 36, 72) - 36;
      return Vec2(-s, c) * 1.2f / (Cos(fromTip) + 2.2f * std::hypot(Sin(fromTip), 0.09f));
    }
    case Figure::Heart:
      return {-s * (0.85f * s * s + 0.15f), 0.8f * c - 0.3f * Cos(2 * angle) - 0.12f * Cos(3 * angle) + 0.1f};
    case Figure::Leaf:
      return {-s * (0.5f - 0.2f * c) * std::pow(std::abs(s) + 0.01f, 0.25f), c};
    case Figure::Drop:
      return {-s * (0.62f - 0.4f * c), c};
    case Figure::Bowl:
      return {-s, 0.8f + c * (c > 0 ? 0.1f : 1.8f)};
  }
  return {-s, c};
}

/// A closed line round the origin: a named figure, or points that go from +x towards +y.
struct Outline {
  Figure figure = Figure::Oval;
  std::vector<Vec2> corners;

  void Read(const Node& node, ReadContext context) {
    if (node.IsScalar()) return ReadValue(figure, node, context);
    ReadValue(corners, node, context);
    if (corners.size() < 3) node.Fail("an outline needs at least three points");
    float area = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Vec2 next = corners[(i + 1) % corners.size()];
      area += corners[i].x * next.y - corners[i].y * next.x;
    }
    if (area < 0) std::ranges::reverse(corners);
  }

  std::vector<Vec2> Points(int sides) const {
    if (!corners.empty()) return corners;
    const int multiple = figure == Figure::Star ? 10 : figure == Figure::Square ? 8 : figure == Figure::Oval ? 2 : 4;
    const int wanted = figure == Figure::Star || figure == Figure::Heart ? sides * 2 : sides;
    const int count = (wanted + multiple - 1) / multiple * multiple;
    std::vector<Vec2> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i) points.push_back(PointOf(figure, 360.0f * i / count));
    return points;
  }
};

/// An outline in the xy plane, blown up like a cushion. Without depth it is one flat face towards +z.
struct Puff : Shape {
  static void Describe(Schema<Puff>& schema) {
    schema.Fields<&Puff::puff, &Puff::size, &Puff::depth>();
    schema.AfterRead<&Puff::Check>();
  }

  Outline puff;
  Vec2 size{1};
  float depth = 0;

  void Check(const Node& node) const { RequirePositive({size.x, size.y, depth + 1e-6f}, node); }

  Piece Build(const Setting& setting) const override {
    const std::vector<Vec2> points = puff.Points(setting.Sides(std::max(size.x, size.y)));
    const int rows = depth == 0 ? 1 : std::min((setting.Sides(depth) + 2) / 4, 4) * 2;
    Piece piece;
    piece.AddSurface(std::ssize(points), rows + 1, Piece::Seam::Closed, setting.paint, [&](int column, int row) {
      const float angle = depth == 0 ? 90.0f * row : 180.0f * row / rows - 90;
      const float girth = std::abs(angle) == 90 ? 0 : std::pow(Cos(angle), 0.8f);
      return Vec3(points[column] * size * girth, depth * Sin(angle));
    });
    if (depth > 0 && puff.corners.empty()) piece.occluders = {BallOccluder(Vec3(0), Vec3(size * 0.75f, depth))};
    return piece;
  }
};

/// An outline painted on a ball. Its size is in degrees.
struct Decal : Shape {
  static void Describe(Schema<Decal>& schema) {
    schema.Fields<&Decal::decal, &Decal::place, &Decal::size, &Decal::lift, &Decal::curve, &Decal::slant>();
    schema.AfterRead<&Decal::Check>();
  }

  Outline decal;
  Vec2 place{0};
  Vec2 size{1};
  float lift = 0.004f;
  float curve = 0;  ///< How far both ends rise.
  float slant = 0;  ///< How far the end at +x rises, and the other sinks.

  void Check(const Node& node) const { RequirePositive({size.x, std::abs(size.y)}, node); }

  bool NeedsSurface() const override { return true; }

  Piece Build(const Setting& setting) const override {
    const Egg& egg = *setting.surface;
    const float reach = std::max(size.x, std::abs(size.y));
    std::vector<Vec2> points = decal.Points(setting.Sides(glm::radians(reach) * egg.radii.x) * 3 / 2);
    if (size.y < 0) std::ranges::reverse(points);

    // Rings so close that it sags between them by a small share of its lift.
    const float ringStep = glm::degrees(std::sqrt(2 * std::max(lift, 1e-4f) / egg.radii.x));
    const int rings = std::clamp(static_cast<int>(std::ceil(reach / ringStep)), curve != 0 ? 2 : 1, 6);
    Piece piece;
    piece.AddGrid(std::ssize(points), rings + 1, Piece::Seam::Closed, [&](int column, int ring) {
      const Vec2 point = points[column] * (1 - 1.0f * ring / rings);
      const Vec2 spot = place + point * size + Vec2(0, (curve * point.x + slant) * point.x);
      return Placed(setting.paint, egg.Point(spot, lift), egg.Normal(spot));
    });
    return piece;
  }
};

}  // namespace

std::vector<ShapeKind> OutlineShapes() { return {{"puff", ReadShape<Puff>}, {"decal", ReadShape<Decal>}}; }

}  // namespace engine
