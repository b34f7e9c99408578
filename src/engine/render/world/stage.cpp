/*
 * Walks a tree of objects once, on construction, and sorts what it finds into items to draw,
 * lamps, vignettes and the daylight. Gather recurses and passes renderers to Add and lightings to
 * Consider. The lists point at the components, so a stage must not outlive them.
 */
#include "engine/render/world/stage.h"

#include "engine/scene/scene_manager.h"

namespace engine {

bool Stage::Item::CastsShadow() const {
  // A wall keeps its shadow while it fades; an afterimage has none.
  return renderer->castsShadow && (Look().IsSolid() || (isStill && !Look().unlit));
}

Stage::Stage(SceneObject& root, const View& view, Detail detail, const Frustum* within) : within_(within) {
  Gather(root, {}, view, detail);
}

Bounds Stage::LitBounds() const {
  Bounds all;
  for (const Item& item : items) {
    if (!item.Look().unlit) all.Add(item.bounds);
  }
  return all;
}

void Stage::Gather(SceneObject& object, Layer layer, const View& view, Detail detail) {
  // An object without a layer of its own takes its parent's. The view's layers filter renderers
  // alone: lamps, vignettes and lightings count on any layer.
  if (object.layer != Layer()) layer = object.layer;
  for (const auto& owned : object.Components()) {
    Component& component = *owned;
    if (!component.IsEnabled()) continue;
    if (auto* renderer = dynamic_cast<Renderer*>(&component)) {
      if (view.layers.Contains(layer)) Guarded(renderer, [&] { Add(*renderer, view, detail); });
    } else if (const auto* lamp = dynamic_cast<Lamp*>(&component)) {
      lamps.push_back(lamp);
    } else if (const auto* vignette = dynamic_cast<Vignette*>(&component)) {
      vignettes.push_back(vignette);
    } else if (const auto* lighting = dynamic_cast<Lighting*>(&component)) {
      Consider(*lighting);
    }
  }
  for (const auto& child : object.OwnedChildren()) {
    if (child->IsActiveSelf()) Gather(*child, layer, view, detail);
  }
}

void Stage::Add(Renderer& renderer, const View& view, Detail detail) {
  if (renderer.GetMaterial().Alpha() == 0) return;
  const auto boundsOf = [](const Renderer::Shape& shape) {
    return shape.geometry->GetBounds().Transformed(shape.placement);
  };
  // With a frustum, the coarse shape is tested first, so a finer one is only asked for when it is
  // in sight.
  Renderer::Shape shape = renderer.GetShape(view, within_ ? Detail::Coarse : detail);
  if (!shape.geometry || shape.geometry->Runs().empty()) return;
  if (within_) {
    if (!within_->Touches(boundsOf(shape))) return;
    if (detail != Detail::Coarse) shape = renderer.GetShape(view, detail);
  }
  items.push_back({shape, &renderer, boundsOf(shape), renderer.HasSettled(shape)});
}

void Stage::Consider(const Lighting& lighting) {
  // The first lighting under the active scene wins for good. Until then each one replaces the
  // last, so without such a lighting the last one found stays.
  if (litByActiveScene_) return;
  daylight = lighting;
  litByActiveScene_ = lighting.Object().IsUnder(SceneManager::ActiveScene());
}

}  // namespace engine
