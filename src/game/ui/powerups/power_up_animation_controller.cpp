/*
 * Previews a power-up in two steps: the child jumps into place, and when the jump ends its
 * animation and particles start. ActiveAbilityInTryItPanel stops earlier particles and passes
 * TriggerPowerUp along as the callback of AnimateBaby. Without a child the callback runs at once,
 * so the preview still plays.
 */
#include "game/ui/powerups/power_up_animation_controller.h"

namespace game {
namespace {

const Registered<PowerUpAnimationController> registered;

// Added to the resting place, not to the current one: from a resting y of -100 each jump ends at
// 86.
constexpr Vec3 kJump{0, 186, 0};

// Animator state names by kind, which differ from the enum's names. A kind that is not listed gets
// a warning and no preview.
const std::map<PowerUps, std::string> kStates{
    {PowerUps::Sprint, "Flash"}, {PowerUps::Hop, "Jump"},  {PowerUps::Roll, "Float"}, {PowerUps::Banana, "Slip"},
    {PowerUps::Lego, "Juggle"},  {PowerUps::Hulk, "Hulk"}, {PowerUps::Fart, "Fart"}};

}  // namespace

void PowerUpAnimationController::Describe(Schema<PowerUpAnimationController>& schema) {
  using Self = PowerUpAnimationController;
  schema.RequiredFields<&Self::abilityAnimController>();
  schema.Fields<&Self::baby, &Self::powerUpParticles>();
  schema.Operations<&Self::ActiveAbilityInTryItPanel>();
}

void PowerUpAnimationController::ActiveAbilityInTryItPanel(PowerUps type) {
  for (const auto& [kind, particles] : powerUpParticles) particles->Stop();
  AnimateBaby([this, type] { TriggerPowerUp(type); });
}

void PowerUpAnimationController::AnimateBaby(std::function<void()> onComplete) {
  if (!baby) {
    Log::Warning("Baby object reference not set.");
    if (onComplete) onComplete();
    return;
  }
  // Each jump starts from the same place, or the child would climb out of the panel.
  if (!restingPlace_) restingPlace_ = baby->LocalPosition();
  baby->SetLocalPosition(*restingPlace_);
  // A jump still under way must end here, or two tweens would move the child at once.
  entrance_.Kill();
  entrance_ = Sequence(this)
                  .Append(tween::Scale(baby, 1, 1).WithEase(Ease::InOutBack))
                  .Join(tween::MoveLocal(baby, *restingPlace_ + kJump, 1).WithEase(Ease::InOutBack))
                  .OnComplete(std::move(onComplete));
}

// An unknown state returns before the particles, whereas a missing effect leaves the animation
// playing.
void PowerUpAnimationController::TriggerPowerUp(PowerUps type) {
  const auto state = kStates.find(type);
  if (state == kStates.end()) return Log::Warning("Animation not defined for PowerUp type: {}", type);
  abilityAnimController->Play(state->second);

  const auto effect = powerUpParticles.find(type);
  if (effect == powerUpParticles.end()) return Log::Warning("Particle effect not defined for PowerUp type: {}", type);
  // Stopped first so that an effect still running starts over.
  effect->second->Stop();
  effect->second->Play();
}

}  // namespace game
