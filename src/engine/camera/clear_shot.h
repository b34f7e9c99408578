#pragma once

#include "engine/camera/virtual_camera.h"

namespace engine {

/// A virtual camera that shows the best of those on its children: the one whose view of its subject is clearest, then
/// the one of highest priority, then the first. They do not go live by themselves.
class ClearShot : public VirtualCamera {
 public:
  static void Describe(Schema<ClearShot>& schema);

  LayerMask obstacles = LayerMask::All();
  LayerMask screens;      ///< Triggers on these block a view too, such as a tree's crown.
  float minDuration = 1;  ///< Seconds that it stays with a choice.

  /// Hidden ones too.
  std::vector<Ref<VirtualCamera>> ChildCameras() const;
  Ref<VirtualCamera> LiveChild() const { return live_; }

 private:
  CameraShot FrameShot(float dt) override;

  /// 1 for a clear view from the place that the camera wanted.
  float QualityOf(const VirtualCamera& camera) const;

  Ref<VirtualCamera> live_;
  float liveFor_ = 0;
};

}  // namespace engine
