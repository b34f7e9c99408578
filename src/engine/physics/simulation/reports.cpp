/*
 * Turns an enter, stay or exit of a pair into calls on the ContactListeners of both sides. The
 * constructor gathers colliders, objects and contacts, so that telling no longer reads the pair.
 * Each side is then told about the other, through the components of the collider's object and of
 * the body's object.
 */
#include "engine/physics/simulation/reports.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/physics/simulation/body.h"

namespace engine::simulation {
namespace {

Collision SideOf(const Shape& shape) {
  if (!shape.body) return {shape.collider, shape.collider.Object()};
  return {shape.collider, shape.body->owner.Object(), shape.body->owner};
}

/// Most components hear of no contact, and asking each of them in every frame is a search of its class's bases.
ContactListener* ListenerIn(Component& component) {
  // Whether a class listens is the same for all its instances, so one cast settles it for good. A
  // class that does listen is still cast each time, since the pointer differs per component.
  static std::unordered_map<const std::type_info*, bool> listens;
  const auto [known, isNew] = listens.try_emplace(&typeid(component), false);
  if (!isNew && !known->second) return nullptr;
  auto* listener = dynamic_cast<ContactListener*>(&component);
  known->second = listener != nullptr;
  return listener;
}

}  // namespace

Report::Report(const Pair& pair, Moment moment)
    : ids_(pair.first->id, pair.second->id),
      moment_(moment),
      isTrigger_(pair.isTrigger),
      first_(SideOf(*pair.first)),
      second_(SideOf(*pair.second)) {
  if (isTrigger_ || moment == Moment::Exit) return;
  for (const Support& support : pair.supports) {
    // Supports reach ahead of the shapes, so one that is further than 0.02 and took no impulse is
    // no contact yet.
    if (support.width > 2 * kSkin && support.impulse == 0) continue;
    // A side's contacts are read by the listeners of the other side, so each listener gets normals
    // that point toward its own shape.
    first_.contacts.push_back({support.point, -support.normal});
    second_.contacts.push_back({support.point, support.normal});
  }
  // It touches only at a seam.
  if (first_.contacts.empty()) {
    const Vec3 point = ClosestPoint(*pair.second, pair.first->pose.position);
    const Vec3 normal = Normalized(pair.first->pose.position - point);
    first_.contacts.push_back({point, -normal});
    second_.contacts.push_back({point, normal});
  }
}

void Report::TellBothSides() const {
  Tell(first_, second_);
  Tell(second_, first_);
}

// `side` is told and `other` is what it hears about. A collider may sit on another object than its
// body; where both are the same object, it is told just once.
void Report::Tell(const Collision& side, const Collision& other) const {
  SceneObject& own = side.collider->Object();
  Tell(own, other);
  if (side.object != &own) Tell(*side.object, other);
}

// By index, because a listener may add components.
void Report::Tell(SceneObject& object, const Collision& other) const {
  // NOLINTNEXTLINE(modernize-loop-convert): a listener may add components
  for (std::size_t i = 0; i < object.Components().size(); ++i) {
    Component* component = object.Components()[i].get();
    if (ContactListener* listener = ListenerIn(*component)) Guarded(component, [&] { Tell(*listener, other); });
  }
}

void Report::Tell(ContactListener& listener, const Collision& other) const {
  switch (moment_) {
    case Moment::Enter:
      return isTrigger_ ? listener.OnTriggerEnter(*other.collider) : listener.OnCollisionEnter(other);
    case Moment::Stay:
      return isTrigger_ ? listener.OnTriggerStay(*other.collider) : listener.OnCollisionStay(other);
    case Moment::Exit:
      return isTrigger_ ? listener.OnTriggerExit(*other.collider) : listener.OnCollisionExit(other);
  }
}

}  // namespace engine::simulation
