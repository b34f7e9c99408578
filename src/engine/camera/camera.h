#pragma once

#include "engine/camera/frustum.h"
#include "engine/scene/component.h"

namespace engine {

/// A perspective lens that looks along its object's forward axis.
class Camera : public Component {
 public:
  static void Describe(Schema<Camera>& schema);

  /// The enabled camera of highest `depth` among those that fill the screen; empty if there is none.
  static Ref<Camera> Main();

  float fieldOfView = 60;  ///< Vertical.
  float nearClip = 0.3f;
  float farClip = 200;
  int depth = 0;
  bool fillsScreen = true;  ///< False for one that is only drawn into an image.
  LayerMask cullingMask = LayerMask::All();

  Mat4 View() const;

  /// Into OpenGL's clip space.
  Mat4 Projection(float aspect) const;

  /// What it shows on the screen.
  Frustum ViewFrustum() const;

  /// Screen units in x and y; in z the distance ahead, which is negative behind the camera.
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  Ray ScreenToRay(Vec2 point) const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  /// How many screen units one metre spans, one metre ahead.
  float FocalLength() const;
};

}  // namespace engine
