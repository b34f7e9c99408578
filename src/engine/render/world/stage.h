#pragma once

#include "engine/camera/frustum.h"
#include "engine/render/lighting.h"
#include "engine/render/renderer.h"
#include "engine/render/world/geometry.h"

namespace engine {

/// All that one picture shows. It lives only while that picture is drawn.
struct Stage {
  /// A renderer's shape, in the world.
  struct Item : Renderer::Shape {
    Renderer* renderer;
    Bounds bounds;
    bool isStill;

    const Material& Look() const { return renderer->GetMaterial(); }
    bool CastsShadow() const;
  };

  /// Takes in what is shown at or below `root`, which may be asleep. With `within`, only what lies in that frustum,
  /// judged by its coarse shape, so that a fine one is made only for what is kept.
  Stage(SceneObject& root, const View& view, Detail detail, const Frustum* within = nullptr);

  /// The box round all that is lit.
  Bounds LitBounds() const;

  std::vector<Item> items;
  Daylight daylight;
  std::vector<const Lamp*> lamps;
  std::vector<const Vignette*> vignettes;

 private:
  /// An object on the default layer is seen on `layer`, that of its parent.
  void Gather(SceneObject& object, Layer layer, const View& view, Detail detail);
  void Add(Renderer& renderer, const View& view, Detail detail);
  void Consider(const Lighting& lighting);

  const Frustum* within_;
  bool litByActiveScene_ = false;
};

using Items = std::vector<const Stage::Item*>;

}  // namespace engine
