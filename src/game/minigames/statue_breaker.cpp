/*
 * Turns taps on the statue into progress, lets that drain in frames without a hit, and breaks the
 * statue when it reaches 1. OnFrame drives it through CheckTap, which casts a ray from the tap
 * into the scene. Break shows the broken statue, throws its pieces and disables the component, and
 * GoOn then reports to the level after a pause.
 */
#include "game/minigames/statue_breaker.h"

#include "engine/camera/camera.h"
#include "engine/device/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/model_renderer.h"
#include "engine/ui/visuals/picture.h"
#include "game/core/sound/sound_manager.h"
#include "game/level/levels_manager.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

const Registered<StatueBreaker> registered;

/// Where a tap began in this frame: the first finger's.
std::optional<Vec2> TapThisFrame() {
  const std::vector<Touch>& touches = Input::Touches();
  if (touches.empty() || !touches.front().began) return std::nullopt;
  return touches.front().position;
}

}  // namespace

void StatueBreaker::Describe(Schema<StatueBreaker>& schema) {
  using Self = StatueBreaker;
  schema.RequiredFields<&Self::grumbaStatue, &Self::brokenStatue, &Self::miniGameObject, &Self::explosionOrigin,
                        &Self::handTutorial>();
  schema.Fields<&Self::statuePieces, &Self::tLevelStatue, &Self::tapsToBreak, &Self::explosionForce,
                &Self::explosionRadius, &Self::decaySpeed, &Self::miniGameCamera, &Self::progressBar, &Self::hitEffect,
                &Self::explosionEffect, &Self::inactivityThreshold>();
}

void StatueBreaker::OnEnable() {
  SetActiveIfSet(tLevelStatue, false);
  UIManager::Instance().DisableJoystick();
  progress = 0;
}

void StatueBreaker::OnFrame(float dt) {
  isTouching = false;
  CheckTap();
  if (!IsEnabled()) return;  // It broke.
  // At the defaults a hit adds 0.1 and a second without one takes 0.1 away, so slow tapping needs
  // more than tapsToBreak hits.
  if (!isTouching) progress = std::max(progress - decaySpeed * dt, 0.f);
  if (progressBar) progressBar->SetFillAmount(progress);
  // lastTouchTime starts at 0, so the hand appears without waiting for a first tap once the clock
  // has passed the threshold.
  if (Clock::Time() - lastTouchTime > inactivityThreshold && !handTutorial->IsActiveSelf())
    handTutorial->SetActive(true);
}

void StatueBreaker::CheckTap() {
  // The mouse is a touch here, so a press of its button is one too.
  const std::optional<Vec2> tap = TapThisFrame();
  if (!tap) return;
  // A tap that misses the statue also counts as activity and hides the hand, but adds no progress.
  lastTouchTime = static_cast<float>(Clock::Time());
  if (handTutorial->IsActiveSelf()) handTutorial->SetActive(false);
  if (*tap == Vec2(0)) return;
  const Ref<Camera> camera = miniGameCamera ? miniGameCamera : Camera::Main();
  const std::optional<RayHit> hit = Physics::Raycast(camera->ScreenToRay(*tap));
  // The collider that was hit must sit on this very object; one on a child object does not count.
  if (!hit || &hit->collider->Object() != &Object()) return;
  isTouching = true;
  progress += 1.0f / static_cast<float>(tapsToBreak);
  SoundManager::Instance().PlaySoundEffect(SoundNames::HammerHit);
  if (hitEffect) Instantiate(hitEffect, hit->point)->DestroyAfter(kEffectSeconds);
  if (progress >= 1) Break();
}

void StatueBreaker::Break() {
  brokenStatue->SetActive(true);
  if (const Ref<ModelRenderer> look = grumbaStatue->GetComponent<ModelRenderer>()) look->SetEnabled(false);
  if (const Ref<BoxCollider> box = grumbaStatue->GetComponent<BoxCollider>()) box->SetEnabled(false);
  for (const Ref<SceneObject>& piece : statuePieces) {
    const Ref<Rigidbody> body = piece->GetComponent<Rigidbody>();
    // A piece without a body stays where it is and sets off neither sound nor effect.
    if (!body) continue;
    SoundManager::Instance().PlaySoundEffect(SoundNames::StatueBreak);
    if (explosionEffect) {
      explosionEffect->Stop();
      explosionEffect->Play();
    }
    // Forces do not move a kinematic body, so this has to come before the push.
    body->isKinematic = false;
    body->AddExplosionForce(explosionForce, explosionOrigin->Position(), explosionRadius, ForceMode::Impulse);
  }
  // OnFrame checks this right after CheckTap and leaves the bar and the hand alone.
  SetEnabled(false);
  StartRoutine(GoOn());
}

Routine StatueBreaker::GoOn() {
  co_await Seconds(kGoOnAfter);
  miniGameObject->SetActive(false);
  // Stands in for the Thrown that a real throw sends from the prank area, so it goes out before
  // TargetReached.
  LevelsManager::NotifySubscribers(GameStates::Thrown);
  LevelsManager::NotifySubscribers(GameStates::TargetReached);
}

}  // namespace game
