#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/base/text/node.h"
#include "engine/model/mesh.h"

namespace engine {

/// An ellipsoid that may be wider below than above. A place on it is (yaw, pitch), with pitch 90 at the top.
struct Egg {
  Vec3 radii{1};
  float pear = 0;

  Vec3 Point(Vec2 place, float lift = 0) const;
  Vec3 Normal(Vec2 place) const;

  /// The place that `point` lies over or under, and how far out it is: 1 on the surface.
  Vec2 PlaceOf(Vec3 point) const;
  float Share(Vec3 point) const;
};

/// How many sides a circle needs to stray no further than `tolerance`.
int SidesWithin(float tolerance, float radius);

/// What a shape needs to know of the part that it belongs to. Lengths are in the part's own space.
struct Setting {
  struct Joint {
    std::uint8_t index;
    Vec3 position;
  };

  Vertex paint;        ///< Each vertex starts as a copy of this.
  float tolerance;     ///< How far a flat side may stray from the curve that it stands for.
  float cell;          ///< The longest side of a flat face, so that it can show occlusion.
  const Egg* surface;  ///< Of the nearest ball above the part, if there is one.
  float surfaceTolerance;
  std::function<Joint(const std::string& name)> findJoint;

  int Sides(float radius) const { return SidesWithin(tolerance, radius); }
};

/// The triangles of one shape.
struct Piece {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Occluder> occluders;

  /// Whether a point is out of sight inside it. May be empty.
  std::function<bool(Vec3)> hides;

  enum class Seam { Open, Closed };

  /// Adds `columns` x `rows` vertices and the triangles between them. Seen from outside with rows going up, columns go
  /// left. A closed seam joins the last column to the first.
  void AddGrid(int columns, int rows, Seam seam, const std::function<Vertex(int column, int row)>& vertexAt);

  /// The same from points alone, with smooth normals.
  void AddSurface(int columns, int rows, Seam seam, const Vertex& paint,
                  const std::function<Vec3(int column, int row)>& pointAt);

  /// Gives each triangle vertices and a normal of its own.
  void Facet();
};

class Shape {
 public:
  virtual ~Shape() = default;

  virtual Piece Build(const Setting& setting) const = 0;

  /// What the parts below it can be placed on.
  virtual const Egg* Surface() const { return nullptr; }
  virtual bool NeedsSurface() const { return false; }
  virtual std::span<const std::string> Joints() const { return {}; }
};

/// A key that gives a part its shape, and how that shape reads its fields.
struct ShapeKind {
  std::string_view key;
  std::unique_ptr<Shape> (*read)(const Node& fields);
};

std::vector<ShapeKind> BoxShapes();
std::vector<ShapeKind> TurnedShapes();
std::vector<ShapeKind> BallShapes();
std::vector<ShapeKind> TubeShapes();
std::vector<ShapeKind> OutlineShapes();

inline Vertex Placed(Vertex paint, Vec3 position, Vec3 normal) {
  paint.position = position;
  paint.normal = normal;
  return paint;
}

}  // namespace engine
