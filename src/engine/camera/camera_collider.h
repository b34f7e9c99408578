#pragma once

#include "engine/camera/virtual_camera.h"

namespace engine {

/// How far a sphere gets from one point toward another before the scenery on `layers` stops it. Bodies do not count.
float FreeDistance(Vec3 from, Vec3 to, float radius, LayerMask layers);

/// Pulls its virtual camera in front of the scenery that hides what it looks at or follows.
class CameraCollider : public CameraExtension {
 public:
  static void Describe(Schema<CameraCollider>& schema);

  LayerMask obstacles = LayerMask::All();
  float cameraRadius = 0.15f;
  float minimumDistance = 0.5f;  ///< From the target.
  float damping = 0.5f;          ///< Of the way back out.
  float dampingWhenHidden = 0;   ///< Of the way in.

  bool HasDisplacedCamera() const { return pull_ > 0.01f; }

  void AfterStage(const VirtualCamera& camera, CameraStage stage, CameraShot& shot, float dt) override;

 private:
  void OnDisable() override { pull_ = 0; }

  float pull_ = 0;
};

}  // namespace engine
