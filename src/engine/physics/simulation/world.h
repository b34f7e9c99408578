#pragma once

#include <unordered_map>

#include "engine/physics/physics_settings.h"
#include "engine/physics/simulation/shape_tree.h"
#include "engine/physics/simulation/solver.h"

namespace engine::simulation {

/// The enabled colliders and bodies of this run.
class World {
 public:
  static World& Current();

  World();

  const PhysicsSettings& Settings() const { return *settings_; }
  ShapeTree& Tree() { return tree_; }

  /// Gives the id of the collider's shape.
  int Add(Collider& collider);
  void RemoveShape(int id);

  /// A body takes its joints with it.
  void Add(Body& body);
  void Remove(Body& body);
  void Add(Joint joint) { joints_.push_back(std::move(joint)); }

  int NewFamily() { return ++lastId_; }

  /// The nearest enabled one, on the object or above it.
  Ref<Rigidbody> BodyAbove(const SceneObject& object) const;

  /// Brings every shape up to date with its collider.
  void Synchronise();
  void SynchroniseOncePerFrame();

 private:
  Shape* Find(int id) const;
  Body* FindBodyAbove(const SceneObject& object) const;
  void Synchronise(Shape& shape);
  void Attach(Shape& shape, Body* body);
  void WakeAround(const Bounds& bounds);
  void ShowBodies(float blend);
  void NoticeTeleports(bool inStep);

  // In step.cpp.
  void Step(float dt);
  std::vector<Pair*> FindSolidPairs(float dt);
  void FindTouches(float dt);
  void SettleSleep(std::span<Pair* const> pairs);
  void SendReports();
  bool Meet(const Shape& first, const Shape& second) const;
  Pair* Claim(Shape& first, Shape& second);

  PhysicsSettings defaults_;
  Ref<PhysicsSettings> settings_{defaults_};
  std::vector<std::unique_ptr<Shape>> shapes_;  ///< By id.
  std::vector<Body*> bodies_;
  std::unordered_map<const SceneObject*, Body*> bodyOf_;
  std::vector<Joint> joints_;
  Pairs pairs_;
  ShapeTree tree_;
  Solver solver_;
  int lastId_ = 0;
  long steps_ = 0;
  bool synchronised_ = false;
};

}  // namespace engine::simulation
