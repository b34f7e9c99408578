#pragma once

#include "engine/base/math/ease.h"
#include "engine/camera/virtual_camera.h"

namespace engine {

/// Moves the Camera on its object to the shot of the live virtual camera, with a blend on each change. Blends run on
/// real time, so they end even if the game is frozen meanwhile.
class CameraBrain : public Component {
 public:
  static void Describe(Schema<CameraBrain>& schema);

  float blendTime = 1;
  float fieldOfViewScale = 1;  ///< Widens every shot.
  Ease blendEase = Ease::InOutSine;
  LayerMask layers = LayerMask::All();  ///< Of the virtual cameras that it heeds.

  /// As of the last frame. Without one the camera stays where it is.
  Ref<VirtualCamera> LiveCamera() const { return live_; }
  bool IsBlending() const { return blended_ < blendLength_; }

 private:
  friend class CameraRig;

  void OnEnable() override;
  void OnDisable() override;

  void Show(Ref<VirtualCamera> camera, Vec3 shake);
  void ChangeTo(Ref<VirtualCamera> camera);

  Ref<VirtualCamera> live_;
  Ref<VirtualCamera> outgoing_;
  CameraShot from_;
  std::optional<CameraShot> shown_;
  float blended_ = 0;
  float blendLength_ = 0;
};

}  // namespace engine
