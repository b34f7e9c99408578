/*
 * Holds what renderers share: a private copy of the material they were read with, and the test of
 * whether a still one has stopped moving.
 */
#include "engine/render/renderer.h"

#include "engine/content/schema.h"

namespace engine {
namespace {

constexpr double kSecondsToSettle = 2;

const Registered<Still> registered;

}  // namespace

void Renderer::Describe(Schema<Renderer>& schema) {
  using Self = Renderer;
  schema.Fields<&Self::material_, &Self::castsShadow, &Self::still>();
  schema.AfterRead<&Self::TakeMaterial>();
}

void Renderer::SetMaterial(Ref<Material> material) { look_ = material ? *material : Material(); }

// Compares with the placement of the previous call. The first call has none, so it starts no wait;
// a move noticed at 10 s holds it back until 12 s.
bool Renderer::HasSettled(const Shape& shape) {
  if (!still || shape.isPosed) return false;
  if (lastPlacement_ && *lastPlacement_ != shape.placement) settlesAt_ = Clock::RealTime() + kSecondsToSettle;
  lastPlacement_ = shape.placement;
  return Clock::RealTime() >= settlesAt_;
}

void CombineStill(SceneObject& root) {
  for (const Ref<Renderer>& renderer : root.GetComponentsInChildren<Renderer>(Include::Hidden)) renderer->still = true;
}

}  // namespace engine
