/*
 * Fires the driver's left or right animator trigger when an arrow key is pressed or a swipe is
 * seen, polling the input once a frame.
 */
#include "game/minigames/karting/kart_player_animator.h"

#include "engine/animation/animator.h"
#include "engine/device/input.h"
#include "game/minigames/karting/swipe_manager.h"

namespace game::OmraTeam::Minigames::Karting {
namespace {

const Registered<KartPlayerAnimator> registered;

}  // namespace

void KartPlayerAnimator::Describe(Schema<KartPlayerAnimator>& schema) {
  using Self = KartPlayerAnimator;
  schema.RequiredFields<&Self::PlayerAnimator>();
  schema.Fields<&Self::LeftParam, &Self::RightParam>();
}

void KartPlayerAnimator::OnStart() {
  // Copied at start, so changing LeftParam or RightParam later has no effect on the triggers.
  m_leftTurn = LeftParam;
  m_rightTurn = RightParam;
}

void KartPlayerAnimator::OnFrame(float) {
  // Left is tested first and wins if both directions arrive in one frame.
  if (Input::WasKeyPressed("Left") || *SwipeManager::swipeLeft) {
    PlayerAnimator->SetTrigger(m_leftTurn);
  } else if (Input::WasKeyPressed("Right") || *SwipeManager::swipeRight) {
    PlayerAnimator->SetTrigger(m_rightTurn);
  }
}

}  // namespace game::OmraTeam::Minigames::Karting
