#pragma once

#include "engine/render/effects/effect_renderer.h"

namespace engine {

/// A ring that lies flat round its object and fills clockwise from the front. As wide as its radius, it is a pie.
class FillRing : public EffectRenderer {
 public:
  static void Describe(Schema<FillRing>& schema);

  float radius = 0.5f;  ///< To its outer edge.
  float width = 0.1f;
  Color color;
  Color trackColor = kClear;  ///< Of the whole ring, beneath the fill.
  Color halo = kClear;        ///< Glows inside and round it.

  /// Clamped to 0..1.
  float FillAmount() const { return Clamp01(fillAmount_); }
  void SetFillAmount(float amount) { fillAmount_ = amount; }

 private:
  void Build(Geometry& geometry, const View& view) const override;

  float fillAmount_ = 1;
};

}  // namespace engine
