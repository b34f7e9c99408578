/*
 * Keeps the run's shapes and bodies in step with the scene and ties the simulation to the phases
 * of a frame. A changed shape is refreshed, placed in the tree, given to the nearest body above it
 * and, where others may rest on it, wakes its surroundings. Ids only rise, so appending keeps the
 * shapes sorted, which Find relies on.
 */
#include "engine/physics/simulation/world.h"

#include <algorithm>

#include "engine/base/lifetime/per_run.h"
#include "engine/scene/frame_loop.h"

namespace engine::simulation {
namespace {

PerRun<World> world;

const auto idOf = [](const std::unique_ptr<Shape>& shape) { return shape->id; };

}  // namespace

World& World::Current() { return *world; }

World::World() {
  if (Content::Exists("Physics")) Guarded(nullptr, [&] { settings_ = Content::Load<PhysicsSettings>("Physics"); });
  // Teleports are noticed before ShowBodies places the objects anew. Clearing the flag lets
  // SynchroniseOncePerFrame work again in this frame.
  FrameLoop::On(Phase::Input, [this](float) {
    NoticeTeleports(false);
    ShowBodies(1);
    synchronised_ = false;
  });
  FrameLoop::On(Phase::Simulation, [this](float dt) { Step(dt); });
  FrameLoop::On(Phase::Contacts, [this](float) { SendReports(); });
  FrameLoop::On(Phase::AfterSteps, [this](float) {
    NoticeTeleports(true);
    ShowBodies(Clock::StepBlend());
  });
}

int World::Add(Collider& collider) {
  Shape& shape = *shapes_.emplace_back(std::make_unique<Shape>(collider, ++lastId_));
  Synchronise(shape);
  // Otherwise the first step would take the way from the origin for travel.
  shape.lastStepPosition = shape.pose.position;
  return shape.id;
}

// The shape leaves its body before others are woken and is destroyed last, since the earlier steps
// still use it. Its pairs go at once, so no exit is reported for them.
void World::RemoveShape(int id) {
  Shape* shape = Find(id);
  if (!shape) return;
  Attach(*shape, nullptr);
  tree_.Remove(*shape);
  if (!shape->collider.isTrigger) WakeAround(shape->bounds);
  std::erase_if(pairs_, [&](const auto& entry) { return entry.first.first == id || entry.first.second == id; });
  shapes_.erase(std::ranges::lower_bound(shapes_, id, {}, idOf));
}

void World::Add(Body& body) {
  SceneObject& object = body.owner.Object();
  bodies_.push_back(&body);
  // Entered before the loop so that FindBodyAbove can see it; shapes under a nested body still go
  // to that nearer one.
  bodyOf_[&object] = &body;
  body.StartFromTransform();
  for (const auto& shape : shapes_) {
    if (shape->collider.Object().IsUnder(object)) Attach(*shape, FindBodyAbove(shape->collider.Object()));
  }
}

void World::Remove(Body& body) {
  std::erase(bodies_, &body);
  // Has to precede the loop below: FindBodyAbove would otherwise give back this very body, Attach
  // would do nothing, and the loop would never end.
  bodyOf_.erase(&body.owner.Object());
  std::erase_if(joints_, [&](const Joint& joint) { return joint.parent == &body || joint.child == &body; });
  while (!body.shapes.empty()) Attach(*body.shapes.back(), FindBodyAbove(body.shapes.back()->collider.Object()));
}

Ref<Rigidbody> World::BodyAbove(const SceneObject& object) const {
  Body* body = FindBodyAbove(object);
  return body ? &body->owner : nullptr;
}

void World::Synchronise() {
  for (const auto& shape : shapes_) Synchronise(*shape);
  synchronised_ = true;
}

void World::SynchroniseOncePerFrame() {
  if (!synchronised_) Synchronise();
}

Shape* World::Find(int id) const {
  const auto place = std::ranges::lower_bound(shapes_, id, {}, idOf);
  return place != shapes_.end() && (*place)->id == id ? place->get() : nullptr;
}

Body* World::FindBodyAbove(const SceneObject& object) const {
  for (const SceneObject* above = &object; above; above = above->Parent().Get()) {
    if (const auto found = bodyOf_.find(above); found != bodyOf_.end()) return found->second;
  }
  return nullptr;
}

void World::Synchronise(Shape& shape) {
  // Kept because Refresh overwrites the bounds, and what rested at the old place has to wake as
  // well.
  const Bounds before = shape.bounds;
  const Shape::Change change = shape.Refresh();
  if (change == Shape::Change::None) return;
  tree_.Place(shape);
  Attach(shape, FindBodyAbove(shape.collider.Object()));
  if (shape.body && change == Shape::Change::Nature) shape.body->Weigh();

  // A shape that a dynamic body carries wakes nobody by merely moving, or ordinary motion would
  // keep its neighbours awake.
  const bool movedByHand = !shape.body || shape.body->owner.isKinematic;
  if (change == Shape::Change::Nature || (movedByHand && !shape.collider.isTrigger)) {
    if (!before.IsEmpty()) WakeAround(before);
    WakeAround(shape.bounds);
  }
}

// Keeps both sides of the link alike and reweighs both bodies. An unchanged body returns early, as
// this runs at each change of place.
void World::Attach(Shape& shape, Body* body) {
  if (shape.body == body) return;
  if (Body* old = std::exchange(shape.body, body)) {
    std::erase(old->shapes, &shape);
    old->Weigh();
  }
  if (body) {
    body->shapes.push_back(&shape);
    body->Weigh();
  }
}

void World::WakeAround(const Bounds& bounds) {
  // The margin also reaches bodies that rest beside the bounds without overlapping them.
  const Bounds near = Grown(bounds, 2 * kSkin);
  for (Body* body : bodies_) {
    const auto reaches = [&](const Shape* shape) { return near.Overlaps(shape->bounds); };
    if (body->IsAsleep() && std::ranges::any_of(body->shapes, reaches)) body->Wake();
  }
}

// All are placed before any looks at its transform, since one body may be the parent of another. A kinematic one that
// is merely carried along stays where its parent puts it.
void World::ShowBodies(float blend) {
  for (Body* body : bodies_) body->Show(blend);
  for (Body* body : bodies_) body->RememberShown();
}

void World::NoticeTeleports(bool inStep) {
  for (Body* body : bodies_) body->NoticeTeleport(inStep);
}

}  // namespace engine::simulation
