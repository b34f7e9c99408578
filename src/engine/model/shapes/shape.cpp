/*
 * Does the geometry that the shapes share: points and normals on an egg, the number of sides a
 * curve needs, and the triangles of a grid. AddGrid appends to what the piece already holds, and
 * AddSurface builds on it, then replaces the normals once the positions are known. Facet rewrites
 * the whole piece, so smooth normals set before it are lost.
 */
#include "engine/model/shapes/shape.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

constexpr int kFewestSides = 5;
constexpr int kMostSides = 64;
constexpr float kNoLength = 1e-6f;

bool Coincide(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b) < kNoLength * kNoLength; }

// A vector of no length stays zero instead of becoming NaN.
Vec3 Direction(Vec3 v) { return v / std::max(glm::length(v), 1e-20f); }

}  // namespace

Vec3 Egg::Point(Vec2 place, float lift) const {
  const float height = Sin(place.y);
  // With a pear of 0.2, the ring at pitch 30 shrinks to 0.9 of its width and the one at -30 grows
  // to 1.1.
  const Vec3 point = radii * (YawDirection(place.x) * Cos(place.y) * (1 - pear * height) + kUp * height);
  return lift == 0 ? point : point + Normal(place) * lift;
}

Vec3 Egg::Normal(Vec2 place) const {
  const float height = Sin(place.y);
  const float girth = Cos(place.y);
  // The upward part of the normal to the unit profile, from the slope of cos * (1 - pear * sin).
  // Dividing by the radii afterwards carries the normal through the stretch.
  const float narrowing = height * (1 - pear * height) + pear * girth * girth;
  return Direction((YawDirection(place.x) * girth + kUp * narrowing) / radii);
}

Vec2 Egg::PlaceOf(Vec3 point) const {
  const Vec3 unit = point / radii;
  // Undoes the pear at the point's own height. The clamp keeps the divisor within 1 - pear and 1 +
  // pear for points above or below the egg.
  const float girth = glm::length(Flat(unit)) / (1 - pear * std::clamp(unit.y, -1.0f, 1.0f));
  return glm::degrees(Vec2(std::atan2(unit.x, unit.z), std::atan2(unit.y, girth)));
}

float Egg::Share(Vec3 point) const {
  const Vec3 unit = point / radii;
  return glm::length(Flat(unit) / (1 - pear * std::clamp(unit.y, -1.0f, 1.0f)) + kUp * unit.y);
}

// A chord of n sides strays by about radius * pi² / (2 n²), solved here for n. Radius 0.5 and
// tolerance 0.001 give 50. At the upper limit the tolerance may be exceeded.
int SidesWithin(float tolerance, float radius) {
  return static_cast<int>(
      std::clamp<float>(std::ceil(kPi * std::sqrt(radius / (2 * tolerance))), kFewestSides, kMostSides));
}

void Piece::AddGrid(int columns, int rows, Seam seam, const std::function<Vertex(int, int)>& vertexAt) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) vertices.push_back(vertexAt(column, row));
  }
  const auto addTriangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 p = vertices[a].position, q = vertices[b].position, r = vertices[c].position;
    // Poles and folded rows put several vertices in one place. Their triangles are dropped but the
    // vertices stay, so the number of indices doesn't follow from the grid's size.
    if (!Coincide(p, q) && !Coincide(q, r) && !Coincide(r, p)) indices.insert(indices.end(), {a, b, c});
  };
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column < (seam == Seam::Closed ? columns : columns - 1); ++column) {
      const std::uint32_t here = first + row * columns + column;
      const std::uint32_t next = first + row * columns + (column + 1) % columns;
      addTriangle(here, next, next + columns);
      addTriangle(here, next + columns, here + columns);
    }
  }
}

void Piece::AddSurface(int columns, int rows, Seam seam, const Vertex& paint,
                       const std::function<Vec3(int, int)>& pointAt) {
  const std::size_t first = vertices.size();
  AddGrid(columns, rows, seam, [&](int column, int row) { return Placed(paint, pointAt(column, row), kUp); });
  const auto at = [&](int column, int row) -> Vertex& {
    // A closed row wraps, so column -1 is the last one. At an open edge the clamp makes the
    // difference one-sided.
    column = seam == Seam::Closed ? (column + columns) % columns : std::clamp(column, 0, columns - 1);
    return vertices[first + std::clamp(row, 0, rows - 1) * columns + column];
  };

  // The differences are not made equal in length, so that a wide face stays flat beside a narrow bevel.
  const auto normalAt = [&](int column, int row, int rowAcross) {
    return glm::cross(at(column + 1, rowAcross).position - at(column - 1, rowAcross).position,
                      at(column, row + 1).position - at(column, row - 1).position);
  };
  for (int row = 0; row < rows; ++row) {
    const bool isPole = Coincide(at(0, row).position, at(columns / 2, row).position);
    Vec3 poleNormal(0);
    // A pole's own row has no width, so its cross products would be zero. The neighbouring row
    // stands in, and the sum over the columns gives the pole one shared normal.
    for (int column = 0; isPole && column < columns; ++column) poleNormal += normalAt(column, row, row ? row - 1 : 1);
    for (int column = 0; column < columns; ++column) {
      at(column, row).normal = Direction(isPole ? poleNormal : normalAt(column, row, row));
    }
  }
}

void Piece::Facet() {
  std::vector<Vertex> corners;
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
    const Vec3 normal = Direction(glm::cross(b.position - a.position, c.position - a.position));
    for (const Vertex* corner : {&a, &b, &c}) corners.push_back(Placed(*corner, corner->position, normal));
  }
  // Each triangle added three corners, so there are as many corners as indices, and numbering them
  // in order keeps the triangles.
  vertices = std::move(corners);
  std::iota(indices.begin(), indices.end(), 0);
}

}  // namespace engine
