/*
 * Builds boxes with sharp or rounded edges, and flat sheets, both cut into cells so that vertices
 * can carry occlusion. A box is one closed grid wrapped round its sides and bevels, with AddFace
 * closing the bottom and the top. The grid and those faces use the same cell counts, so their
 * border vertices meet. A sheet is a single AddFace. Both leave a box occluder, but a sheet hides
 * nothing.
 */
#include "engine/model/occlusion.h"
#include "engine/model/shapes/reading.h"

namespace engine {
namespace {

constexpr float kMostCells = 128;

// Clamped while still a float, so that a huge quotient can't overflow the int. A length of 1 with
// cells of 0.3 gives 4.
int Cells(float length, float cell) { return static_cast<int>(std::clamp(std::ceil(length / cell), 1.0f, kMostCells)); }

/// A flat grid round `center` that faces the way of cross(across, up).
void AddFace(Piece& piece, const Vertex& paint, Vec3 center, Vec3 across, Vec3 up, glm::ivec2 cells) {
  // Agrees with the winding from AddGrid, whose first triangle goes along `across` and then `up`.
  const Vec3 normal = Normalized(glm::cross(Normalized(across), Normalized(up)));
  piece.AddGrid(cells.x + 1, cells.y + 1, Piece::Seam::Open, [&](int column, int row) {
    const Vec2 share = Vec2(column, row) / Vec2(cells) - 0.5f;
    return Placed(paint, center + across * share.x + up * share.y, normal);
  });
}

struct Box : Shape {
  static void Describe(Schema<Box>& schema) {
    schema.Fields<&Box::box, &Box::round>();
    schema.AfterRead<&Box::Check>();
  }

  Vec3 box;
  float round = 0.02f;

  // The small addition lets `round` be 0, for a sharp box.
  void Check(const Node& node) const { RequirePositive({box.x, box.y, box.z, round + 1e-6f}, node); }

  Piece Build(const Setting& setting) const override {
    // Stopping short of half the size keeps the core above 0 in each direction, so that the end
    // faces still have sides to take a normal from.
    const float fitted = std::min({round, box.x * 0.499f, box.y * 0.499f, box.z * 0.499f});
    const float radius = fitted < setting.tolerance * 3 ? 0 : fitted;
    // The steps of a quarter turn: 15 sides give 4. A radius of 0 still gets 1.
    const int steps = std::max((setting.Sides(radius) + 1) / 4, 1);
    const Vec3 core = box - 2 * radius;
    const glm::ivec3 cells(Cells(core.x, setting.cell), Cells(core.y, setting.cell), Cells(core.z, setting.cell));

    // A rounded box is its sharp core, grown by the radius. Each station is a point of the core and an angle.
    struct Station {
      Vec3 point;
      float angle;
    };
    const Vec3 corners[] = {{0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}};
    std::vector<Station> around;
    for (int side = 0; side < 4; ++side) {
      const int count = side % 2 ? cells.x : cells.z;
      // The arc stops before its last angle, which the face's first station supplies at the same
      // corner. At radius 0 the two share a position but not a normal, which keeps the edge sharp.
      for (int i = 0; i < steps; ++i) around.push_back({corners[side] * core, 90.0f * side + 90.0f * i / steps});
      for (int i = 0; i < count; ++i) {
        around.push_back({Lerp(corners[side], corners[(side + 1) % 4], 1.0f * i / count) * core, 90.0f * (side + 1)});
      }
    }
    std::vector<Station> rising;
    rising.reserve(2 * steps + 1 + cells.y);
    for (int i = 0; i < steps; ++i) rising.push_back({kUp * -core.y / 2.0f, 90.0f * i / steps - 90});
    for (int i = 0; i < cells.y; ++i) rising.push_back({kUp * core.y * (1.0f * i / cells.y - 0.5f), 0});
    for (int i = 0; i <= steps; ++i) rising.push_back({kUp * core.y / 2.0f, 90.0f * i / steps});

    Piece piece;
    piece.AddGrid(std::ssize(around), std::ssize(rising), Piece::Seam::Closed, [&](int column, int row) {
      const Vec3 normal = YawDirection(around[column].angle) * Cos(rising[row].angle) + kUp * Sin(rising[row].angle);
      return Placed(setting.paint, around[column].point + rising[row].point + normal * radius, normal);
    });
    for (const float side : {-1.0f, 1.0f}) {
      // The sign of `side` turns the grid over, so that the normal points out at the bottom as
      // well as at the top.
      AddFace(piece, setting.paint, kUp * side * box.y / 2.0f, kRight * core.x, kForward * core.z * -side,
              {cells.x, cells.z});
    }
    piece.occluders = {BoxOccluder(Vec3(0), box / 2.0f, radius)};
    // A flat side across 90 / steps degrees sags by about 0.3 * radius / steps², so points in that
    // gap are not taken as hidden. Radius 0.1 in 4 steps gives 0.0019. The last term spares points
    // that lie on a face.
    piece.hides = [solid = piece.occluders[0], margin = radius * 0.3f / (steps * steps) + 1e-4f](Vec3 point) {
      return Distance(solid, point) < -margin;
    };
    return piece;
  }
};

/// A floor, or turned up a wall. It is cut finely, to show the occlusion of what stands on it.
struct Sheet : Shape {
  static void Describe(Schema<Sheet>& schema) {
    schema.Fields<&Sheet::sheet>();
    schema.AfterRead<&Sheet::Check>();
  }

  Vec2 sheet;

  void Check(const Node& node) const { RequirePositive({sheet.x, sheet.y}, node); }

  Piece Build(const Setting& setting) const override {
    constexpr float kDepth = 0.1f;
    Piece piece;
    AddFace(piece, setting.paint, Vec3(0), kRight * sheet.x, kForward * -sheet.y,
            {Cells(sheet.x, setting.cell / 2), Cells(sheet.y, setting.cell / 2)});
    // The slab's top is level with the sheet, so it occludes from below without rising into what
    // stands there.
    piece.occluders = {BoxOccluder(kUp * -kDepth / 2.0f, Vec3(sheet.x, kDepth, sheet.y) / 2.0f, 0)};
    return piece;
  }
};

}  // namespace

std::vector<ShapeKind> BoxShapes() { return {{"box", ReadShape<Box>}, {"sheet", ReadShape<Sheet>}}; }

}  // namespace engine
