#pragma once

#include "game/core/prelude.h"

namespace engine {
class Camera;
class ParticleSystem;
class Picture;
}  // namespace engine

namespace game {

/// A statue of a grown-up that quick taps break, in place of a throw. The bar that the taps fill drains while they
/// stop, and a hand shows how.
class StatueBreaker : public Component {
 public:
  static void Describe(Schema<StatueBreaker>& schema);

  std::vector<Ref<SceneObject>> statuePieces;
  Ref<SceneObject> tLevelStatue;
  Ref<SceneObject> grumbaStatue;
  Ref<SceneObject> brokenStatue;
  Ref<SceneObject> miniGameObject;
  int tapsToBreak = 10;
  Ref<Transform> explosionOrigin;
  float explosionForce = 10;
  float explosionRadius = 5;
  float decaySpeed = 0.1f;     ///< Of the bar, each second without a hit.
  Ref<Camera> miniGameCamera;  ///< Without one, the main camera, as a virtual camera of the game directs it.
  Ref<Picture> progressBar;
  Ref<SceneObject> handTutorial;
  float progress = 0;
  bool isTouching = false;
  Template hitEffect;  ///< A particle effect.
  Ref<ParticleSystem> explosionEffect;
  float inactivityThreshold = 0.5f;
  float lastTouchTime = 0;

  static constexpr float kEffectSeconds = 2;
  static constexpr float kGoOnAfter = 1.5f;

 private:
  void OnEnable() override;
  void OnFrame(float dt) override;

  void CheckTap();
  void Break();
  Routine GoOn();
};

}  // namespace game
