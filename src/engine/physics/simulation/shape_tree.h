#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/simulation/shape.h"

namespace engine::simulation {

/// Finds shapes by where they are. It visits them in the order of their ids, and a visit must not search again.
class ShapeTree {
 public:
  /// Enters the shape, or notes its new bounds.
  void Place(Shape& shape);
  void Remove(Shape& shape);

  template <class Visit>
  void Within(const Bounds& bounds, Visit visit) {
    Collect(bounds);
    for (Shape* shape : found_) visit(*shape);
  }

  template <class Visit>
  void Along(Vec3 from, Vec3 to, Visit visit) {
    Collect(from, to);
    for (Shape* shape : found_) visit(*shape);
  }

 private:
  void Collect(const Bounds& bounds);
  void Collect(Vec3 from, Vec3 to);

  btDbvt tree_;
  std::vector<Shape*> found_;
};

}  // namespace engine::simulation
