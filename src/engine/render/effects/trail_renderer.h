#pragma once

#include <deque>

#include "engine/render/effects/effect_renderer.h"

namespace engine {

/// A ribbon along the way that its object has lately come. Hiding it clears it.
class TrailRenderer : public EffectRenderer {
 public:
  static void Describe(Schema<TrailRenderer>& schema);

  bool emitting = true;  ///< While it is off, what is there fades and a gap is left.
  float seconds = 0.5f;
  float width = 0.2f;
  float endWidth = 0;
  Color color;
  Color endColor = kWhite.WithAlpha(0);
  bool lying = false;  ///< Flat on the ground, not turned to the camera.

  void Clear() { stretches_.clear(); }

 private:
  struct Mark {
    Vec3 position;
    double time;
  };
  using Stretch = std::deque<Mark>;

  void OnDisable() override { Clear(); }
  void OnLateFrame(float) override;
  void Build(Geometry& geometry, const View& view) const override;

  std::deque<Stretch> stretches_;
  bool wasEmitting_ = false;
};

}  // namespace engine
