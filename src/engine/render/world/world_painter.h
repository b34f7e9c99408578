#pragma once

#include "engine/render/graphics.h"
#include "engine/render/world/contact_map.h"
#include "engine/render/world/shadow_map.h"
#include "engine/render/world/still_batch.h"

namespace engine {

/// Draws stages into the current target, and keeps from one to the next what has not changed.
class WorldPainter {
 public:
  enum class Purpose {
    Level,     ///< Most of it stands still, and the camera roams.
    Portrait,  ///< One subject, seen whole.
    Display,   ///< The same, standing on an unseen ground that shows its shadow.
  };

  explicit WorldPainter(Purpose purpose);

  /// Over what the target holds. Drawing the shadow maps is left out of the gl::DrawCount.
  void Draw(const Stage& stage, const View& view, Quality quality);

  /// After Draw, into one pixel under a gl::Rehearsal: each thing once more in the ways that it may come to be drawn,
  /// solid and faded, as it is and close up, and the particles' sprites.
  void Rehearse(const Stage& stage, const View& view, Quality quality);

 private:
  bool IsStill(const Stage::Item& item) const { return item.isStill || purpose_ != Purpose::Level; }
  bool IsBatched(const Stage::Item& item) const;

  SurfaceShader::Light LightOf(const Stage& stage, Vec3 focus, Quality quality);
  Bounds ShadowRegion(const Stage& stage, Vec3 focus);
  void UpdateStillShadows(const Stage& stage, const Bounds& region, bool eachFrame);
  void DrawSolid(const Stage& stage, const Items& visible, const View& view, const SurfaceShader& shader);
  void DrawBackground(const Daylight& daylight);
  void DrawGroundShadows(const Items& movers, const Bounds& region, const View& view, const SurfaceShader& shader,
                         Quality quality);

  Purpose purpose_;
  ShadowMap shadows_;
  ContactMap contact_;
  StillBatch batch_;
  Geometry wash_;
  std::optional<Vec3> regionCenter_;
  std::optional<std::size_t> stillShadowsKey_;
  std::optional<std::size_t> stillRegionKey_;
  long lastFrame_ = -2;  ///< That it was drawn in.
};

}  // namespace engine
