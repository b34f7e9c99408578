/*
 * Receives the animation events of the child's clips and passes them to the throw controller, the
 * active power-up or the level manager. It also puts the toys away when the intro or the level
 * starts.
 */
#include "game/player/throw_event.h"

#include "engine/animation/animator.h"
#include "game/level/levels_manager.h"
#include "game/player/powerups/kinds/power_up_banana.h"
#include "game/player/throw_controller.h"

namespace game {

const Registered<ThrowEvent, Throwable> registered;

void ThrowEvent::Describe(Schema<ThrowEvent>& schema) {
  using Self = ThrowEvent;
  schema.Fields<&Self::playerThrow, &Self::powerUpThrowBanana, &Self::powerUpThrowLego, &Self::toysProps>();
  schema.Operations<&Self::OnThrowEvent, &Self::OnThrowHitObjectEvent, &Self::OnIntroEvent, &Self::StartLevelTapToPlay,
                    &Self::DisableToys>();
}

void ThrowEvent::OnEnable() {
  // Otherwise hiding and showing the child would start its animation over.
  GetComponent<Animator>()->restartOnEnable = false;
  WhileEnabled(LevelsManager::StartIntro, &ThrowEvent::DisableToys);
  WhileEnabled(LevelsManager::StartLevel, &ThrowEvent::DisableToys);
}

void ThrowEvent::OnThrowEvent() { playerThrow->OnThrowEvent(); }

// Banana is asked first, so one event throws one thing at most, and nothing if neither power-up is
// active.
void ThrowEvent::OnThrowHitObjectEvent() {
  const LevelsManager& hub = LevelsManager::Instance();
  if (hub.CheckActivePowerUp(PowerUps::Banana, false)) {
    powerUpThrowBanana->ThrowObject();
  } else if (hub.CheckActivePowerUp(PowerUps::Lego, false)) {
    powerUpThrowLego->ThrowObject();
  }
}

void ThrowEvent::OnIntroEvent() {
  LevelsManager::Instance().ShowLevelObjectives();
  LevelsManager::Instance().IntroCompleted();
}

void ThrowEvent::StartLevelTapToPlay() {
  DisableToys();
  LevelsManager::Instance().TapToPlay();
}

// Several paths lead here around the same start; hiding toys that are already hidden or unset
// changes nothing.
void ThrowEvent::DisableToys() { SetActiveIfSet(toysProps, false); }

void Throwable::Describe(Schema<Throwable>& schema) {
  schema.RequiredFields<&Throwable::object_>();
  schema.Shorthand<&Throwable::object_>();
}

}  // namespace game
