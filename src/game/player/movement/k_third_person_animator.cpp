/*
 * Translates the motor's movement and the game's requests into parameters of the rig's animator.
 * Movement takes two stages: SetAnimatorMoveSpeed stores local speeds and an input magnitude
 * whenever the locomotion is worked out, and UpdateAnimator later hands them to the animator,
 * smoothed over time. Requests through SetAnimatorStates skip that path and act on the animator at
 * once. MatchTarget is the exception that moves the object itself, timed by the clip that is
 * playing.
 */
#include "game/player/movement/k_third_person_animator.h"

#include "game/core/sound/sound_manager.h"
#include "game/player/movement/k_animator_parameters.h"
#include "game/player/player_animations.h"

namespace game {

using Parameters = kAnimatorParameters;

void kThirdPersonAnimator::Describe(Schema<kThirdPersonAnimator>& schema) {
  schema.Extends<kThirdPersonMotor>();
  schema.Operations<&kThirdPersonAnimator::SetAnimatorStates>();
}

void kThirdPersonAnimator::SetAnimatorStates(PlayerStates state) {
  // The level may ask before the child has ever been shown.
  if (!animator_) animator_ = Object().GetComponentInChildren<Animator>(Include::Hidden);
  if (!animator_) return;
  Animator& rig = *animator_;
  // Reads the flag back from the rig instead of keeping a copy here, so two equal requests in a
  // row cancel out.
  const auto toggle = [&](Parameters::Name name) { rig.SetBool(name, !rig.GetBool(name)); };

  using enum PlayerStates;
  switch (state) {
    case HoldMove:
      rig.SetBool(Parameters::IsDetected, false);
      return rig.SetBool(Parameters::IsHolding, true);
    case Throw:
      rig.Play(Parameters::Throw);
      return rig.SetBool(Parameters::IsHolding, false);
    case ThrowBananaLego:
      rig.SetTrigger(Parameters::ThrowObject);
      return rig.SetLayerWeight(Parameters::ThrowLayer, 1);
    case Swim:
      Log::Info("Swim anim");
      return rig.SetBool(Parameters::Swim, true);
      // clang-format off
    case Clap:           return Dance();
    case Intro:          return rig.Play(Parameters::Intro);
    case Detected:       return rig.SetBool(Parameters::IsDetected, true);
    case Crawl:          return rig.SetBool(Parameters::Crawl, true);
    case StandUp:        return rig.SetBool(Parameters::Crawl, false);
    case ExitSwim:       return rig.SetBool(Parameters::Swim, false);
    case StickyWalk:     return rig.SetBool(Parameters::StickyWalk, true);
    case ExitStickyWalk: return rig.SetBool(Parameters::StickyWalk, false);
    case Death:          return rig.SetBool(Parameters::Death, true);
    case ExitDeath:      return rig.SetBool(Parameters::Death, false);
    case Slip:           return rig.SetBool(Parameters::Slip, true);
    case ExitSlip:       return rig.SetBool(Parameters::Slip, false);
    case CactusBite:     return rig.SetBool(Parameters::CactusBite, true);
    case Hop:            return toggle(Parameters::IsHop);
    case Roll:           return toggle(Parameters::IsRoll);
    case Hulk:           return toggle(Parameters::IsHulk);
    case Float:          return toggle(Parameters::IsFloat);
    case Smash:          return rig.SetTrigger(Parameters::HulkSmash);
    case TapToPlay:      return rig.SetTrigger(Parameters::TapToPlay);
    case StartLevel:     return rig.SetTrigger(Parameters::StartLevel);
    case CaughtInWeb:    return rig.SetTrigger(Parameters::SpidyWeb);
    case ExitSpiderWeb:  return rig.SetTrigger(Parameters::ExitSpider);
    case SpiderJump:     return rig.SetTrigger(Parameters::SpiderJump);
    case BulletHit:      return rig.SetTrigger(Parameters::BulletHit);
    case RideUnicorn:    return rig.SetInt(Parameters::Gadget, 1);
    case RideHoverboard: return rig.SetInt(Parameters::Gadget, 0);
    // Zero already stands for the hoverboard, so riding nothing needs a value outside the gadgets'
    // numbers.
    case ExitGadget:     return rig.SetInt(Parameters::Gadget, -1);
    default:             return;
      // clang-format on
  }
}

// Relies on SetAnimatorStates having found the animator, and on a PlayerAnimations beside this
// component. The picked clip has to replace SuccessAnim before the Success state is played, or the
// state would start with the clip of an earlier dance.
void kThirdPersonAnimator::Dance() {
  const PlayerAnimations& dances = *GetComponent<PlayerAnimations>();
  if (dances.successAnims.empty()) return;
  const std::size_t pick = Random::Effects().Range(0, static_cast<int>(dances.successAnims.size()));
  animator_->Override(Parameters::SuccessAnim, dances.successAnims[pick]);
  animator_->Play(Parameters::Success);
  // Sounds are paired with clips by index. The sound list may be the shorter one, and a dance past
  // its end is silent.
  if (pick < dances.successSounds.size()) SoundManager::Instance().PlaySoundEffect(dances.successSounds[pick]);
}

void kThirdPersonAnimator::UpdateAnimator() {
  if (!animator_ || !animator_->IsEnabled()) return;
  animator_->SetBool(Parameters::IsStrafing, isStrafing);
  animator_->SetBool(Parameters::IsSprinting, isSprinting);
  animator_->SetBool(Parameters::IsGrounded, isGrounded);
  animator_->SetFloat(Parameters::GroundDistance, groundDistance);

  // A halted child feeds 0 instead of its stored speed. The value is still damped over
  // animationSmooth seconds, so the blend eases to rest and does not snap.
  const auto drive = [&](Parameters::Name name, float value) {
    animator_->SetFloat(name, stopMove ? 0 : value, ActiveProfile().animationSmooth, Clock::Delta());
  };
  if (isStrafing) drive(Parameters::InputHorizontal, horizontalSpeed_);
  drive(Parameters::InputVertical, verticalSpeed_);
  drive(Parameters::InputMagnitude, inputMagnitude);
  AnimatorLayerControl();
}

// IsAnimatorTag answers from this snapshot, so its result is as old as the last UpdateAnimator. An
// override that leaves the snapshot out freezes those answers.
void kThirdPersonAnimator::AnimatorLayerControl() { baseLayerInfo = animator_->State(); }

void kThirdPersonAnimator::SetAnimatorMoveSpeed(const kMovementSpeed& speed) {
  // In the child's own frame z is ahead and x is sideways, whichever way it faces in the world.
  const Vec3 relative = Object().InverseTransformDirection(moveDirection);
  verticalSpeed_ = relative.z;
  horizontalSpeed_ = relative.x;
  const float tilt = glm::length(Flat(relative));
  if (speed.walkByDefault) {
    inputMagnitude = std::min(tilt, isSprinting ? kRun : kWalk);
  } else {
    // A squared length of 0.1 is a stick pushed about a third of the way. Beyond it a sprint adds
    // 0.5: a tilt of 1 gives 1.5, and a tilt of 0.5 gives 1. With the stick nearly at rest nothing
    // is added, so a sprinting child can still stand idle.
    const bool dashes = isSprinting && glm::dot(input, input) > 0.1f;
    inputMagnitude = std::min(dashes ? tilt + kSprint - kRun : tilt, isSprinting ? kSprint : kRun);
  }
}

void kThirdPersonAnimator::SetActionState(int state) { animator_->SetInt(Parameters::ActionState, state); }

bool kThirdPersonAnimator::IsAnimatorTag(std::string_view tag) const { return baseLayerInfo.tag == tag; }

void kThirdPersonAnimator::MatchTarget(Vec3 position, Quat rotation, float start, float end) {
  const AnimatorStateInfo state = animator_->State();
  if (state.normalizedTime < start || state.normalizedTime > end) return;
  // The share is this frame's part of the time left. With a clip of 2 s at 0.25 and an end of 0.5,
  // 0.5 s remain, so a frame of 0.02 s covers 0.04 of the way. The share grows as the end nears,
  // and the lower bound keeps the division away from zero.
  const float share = Clock::Delta() / std::max((end - state.normalizedTime) * state.length, 1e-4f);
  Object().SetPose(Lerp(Object().Position(), position, share), Slerp(Object().Rotation(), rotation, share));
}

}  // namespace game
