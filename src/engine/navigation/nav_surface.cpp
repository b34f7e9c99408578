/*
 * Tells the World which colliders make up the ground. Being enabled, disabled or rebuilt only
 * marks the mesh outdated, and Scenery is asked again when it is next built.
 */
#include "engine/navigation/nav_surface.h"

#include "engine/content/schema.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_world.h"

namespace engine {
namespace {

const Registered<NavSurface> registered;

}  // namespace

void NavSurface::Describe(Schema<NavSurface>& schema) { schema.Fields<&NavSurface::layers>(); }

void NavSurface::Rebuild() { navigation::World::Current().Outdate(); }

void NavSurface::BuildNow() { navigation::World::Current().FreshMap(); }

std::vector<Ref<Collider>> NavSurface::Scenery() const {
  std::vector<Ref<Collider>> colliders = Object().GetComponentsInChildren<Collider>();
  // What moves by itself, with a body or as part of an agent, would leave a hole where it happened
  // to stand. Colliders under a nested surface belong to that one, so none is gathered twice.
  std::erase_if(colliders, [&](const Ref<Collider>& collider) {
    const SceneObject& object = collider->Object();
    return !collider->IsActiveAndEnabled() || collider->isTrigger || !layers.Contains(object.layer) ||
           collider->AttachedBody() || object.GetComponentInParent<NavAgent>() ||
           object.GetComponentInParent<NavSurface>() != this;
  });
  return colliders;
}

void NavSurface::OnEnable() { navigation::World::Current().Add(*this); }

void NavSurface::OnDisable() { navigation::World::Current().Remove(*this); }

}  // namespace engine
