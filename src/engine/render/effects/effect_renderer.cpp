/*
 * Passes the described fields on to the material once they are read, and has the derived class
 * refill one reused geometry whenever a shape is asked for.
 */
#include "engine/render/effects/effect_renderer.h"

#include "engine/content/schema.h"

namespace engine {

void EffectRenderer::Describe(Schema<EffectRenderer>& schema) {
  using Self = EffectRenderer;
  schema.Fields<&Self::additive_, &Self::onTop_, &Self::order_>();
  schema.AfterRead<&Self::Prepare>();
}

EffectRenderer::EffectRenderer() { GetMaterial().unlit = true; }

Renderer::Shape EffectRenderer::GetShape(const View& view, Detail) {
  still = false;  // Whatever hierarchy it is in.
  // Build only adds, so the triangles of the last call must go first.
  geometry_.Clear();
  Build(geometry_, view);
  return {&geometry_};
}

void EffectRenderer::Prepare(const Node&) {
  Material& material = GetMaterial();
  material.additive = additive_;
  material.onTop = onTop_;
  material.order = order_;
}

}  // namespace engine
