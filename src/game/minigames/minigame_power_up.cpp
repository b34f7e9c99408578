/*
 * Plays out the taking of a pick-up: it shrinks and hides, and a coin's flight starts on the
 * screen.
 */
#include "game/minigames/minigame_power_up.h"

#include "engine/camera/camera.h"
#include "engine/ui/visuals/panel_particles.h"

namespace game::OmraTeam::Minigames {
namespace {

const Registered<MiniGamePowerUp> registered;

}  // namespace

void ShrinkAway(SceneObject& pickup) {
  // A tween still running on the pick-up would work against the shrinking.
  Tween::KillAll(Ref<Transform>(&pickup));
  tween::Scale(Ref<Transform>(&pickup), 0, 0.5f).OnComplete([object = Ref(&pickup)] {
    // The object may be gone by the time the half second is over.
    if (object) object->SetActive(false);
  });
}

Ref<MiniGamePowerUp> TakePickUp(SceneObject& pickup) {
  ShrinkAway(pickup);
  return pickup.GetComponent<MiniGamePowerUp>();
}

void SendCoinToWallet(PanelParticles& flight, Vec3 worldPosition) {
  if (const Ref<Camera> camera = Camera::Main())
    flight.Object().SetPosition(Vec3(Vec2(camera->WorldToScreen(worldPosition)), 0));
  flight.Object().SetActive(true);
  flight.Play();
}

}  // namespace game::OmraTeam::Minigames
