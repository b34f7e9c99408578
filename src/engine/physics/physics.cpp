#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/simulation/geometry.h"
#include "engine/physics/simulation/world.h"

namespace engine {
namespace {

using simulation::World;

bool Passes(const simulation::Shape& shape, QueryFilter filter) {
  return filter.layers.Contains(shape.collider.Object().layer) &&
         (filter.triggers == Triggers::Hit || !shape.collider.isTrigger);
}

World& WorldForQueries() {
  World& world = World::Current();
  world.SynchroniseOncePerFrame();
  return world;
}

/// Calls `found` with the hit on each collider.
template <class Found>
void Cast(Ray ray, float radius, float maxDistance, QueryFilter filter, Found found) {
  if (!IsFinite(ray.origin) || !IsFinite(ray.direction) || !std::isfinite(radius) || !(maxDistance > 0)) return;
  const float length = std::min(maxDistance, Physics::kFar);
  const Vec3 travel = Normalized(ray.direction) * length;
  if (travel == Vec3(0)) return;

  const auto test = [&](simulation::Shape& shape) {
    if (!Passes(shape, filter)) return;
    if (const auto impact = simulation::CastSphere(ray.origin, std::max(radius, 0.0f), travel, shape)) {
      found(RayHit{shape.collider, impact->point, impact->normal, impact->share * length});
    }
  };
  if (radius <= 0) return WorldForQueries().Tree().Along(ray.origin, ray.origin + travel, test);
  Bounds swept = Bounds::Around(ray.origin, Vec3(2 * radius));
  swept.Add(Bounds::Around(ray.origin + travel, Vec3(2 * radius)));
  WorldForQueries().Tree().Within(swept, test);
}

}  // namespace

Vec3 Physics::Gravity() { return World::Current().Settings().gravity; }

bool Physics::LayersMeet(Layer a, Layer b) { return World::Current().Settings().Meet(a, b); }

std::optional<RayHit> Physics::Raycast(Ray ray, float maxDistance, QueryFilter filter) {
  return SphereCast(ray, 0, maxDistance, filter);
}

std::optional<RayHit> Physics::Linecast(Vec3 from, Vec3 to, QueryFilter filter) {
  return Raycast({from, to - from}, glm::distance(from, to), filter);
}

std::optional<RayHit> Physics::SphereCast(Ray ray, float radius, float maxDistance, QueryFilter filter) {
  std::optional<RayHit> nearest;
  Cast(ray, radius, maxDistance, filter, [&](const RayHit& hit) {
    if (!nearest || hit.distance < nearest->distance) nearest = hit;
  });
  return nearest;
}

std::vector<RayHit> Physics::RaycastAll(Ray ray, float maxDistance, QueryFilter filter) {
  return SphereCastAll(ray, 0, maxDistance, filter);
}

std::vector<RayHit> Physics::SphereCastAll(Ray ray, float radius, float maxDistance, QueryFilter filter) {
  std::vector<RayHit> hits;
  Cast(ray, radius, maxDistance, filter, [&](const RayHit& hit) { hits.push_back(hit); });
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 centre, float radius, QueryFilter filter) {
  std::vector<Ref<Collider>> found;
  if (!IsFinite(centre) || !(radius >= 0)) return found;
  WorldForQueries().Tree().Within(Bounds::Around(centre, Vec3(2 * std::min(radius, kFar))),
                                  [&](simulation::Shape& shape) {
                                    if (Passes(shape, filter) && simulation::ReachesSphere(shape, centre, radius))
                                      found.emplace_back(shape.collider);
                                  });
  return found;
}

void Physics::SyncTransforms() { World::Current().Synchronise(); }

}  // namespace engine
