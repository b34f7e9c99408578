/*
 * Plays the preview of one power-up. ActiveAbilityInTryItPanel stops the running entrance, hides
 * all pictures, then shows the chosen one, plays the model's state and lets Enter build the
 * entrance in sequence_. Holding that single sequence lets the next preview cancel it.
 */
#include "game/progression/abilities/try_it_animations.h"

namespace game {

const Registered<TryItAnimations> registered;

void Ability::Describe(Schema<Ability>& schema) {
  schema.Fields<&Ability::Img, &Ability::particle, &Ability::state, &Ability::startPos, &Ability::endPos>();
}

void TryItAnimations::Describe(Schema<TryItAnimations>& schema) {
  schema.RequiredFields<&TryItAnimations::abilities, &TryItAnimations::abilityAnimController,
                        &TryItAnimations::defaultPos>();
  schema.Operations<&TryItAnimations::SetPostion>();
}

void TryItAnimations::SetPostion() {
  SceneObject& pipkin = abilityAnimController->Object();
  pipkin.SetPosition(defaultPos->Position());
  pipkin.SetRotation(defaultPos->Rotation());
}

void TryItAnimations::ActiveAbilityInTryItPanel(PowerUps type) {
  sequence_.Kill();
  for (const auto& [kind, ability] : abilities) Hide(ability.Img, ability.particle);
  const auto found = abilities.find(type);
  // A power-up without an entry leaves no picture showing.
  if (found == abilities.end()) return;
  const Ability& ability = found->second;
  if (!ability.Img) return Log::Error("{} Img Missing", type);
  Show(ability.Img);
  // Hop fires its particle at each landing instead.
  if (type != PowerUps::Sprint && type != PowerUps::Hop) Show(ability.particle);
  abilityAnimController->Play(ability.state);
  Enter(type, ability);
}

void TryItAnimations::Enter(PowerUps type, const Ability& ability) {
  SceneObject& image = ability.Img->Object();
  const Ref<Rect> rect = Rect::Of(image);
  // Leftover tweens would go on overwriting the reset below.
  Tween::KillAll(image);
  rect->SetAnchoredPosition(ability.startPos);
  image.SetLocalEulerAngles(Vec3(0));
  // Hulk's picture just stands at startPos, at the scale it already has.
  if (type == PowerUps::Hulk) return;
  image.SetLocalScale(type == PowerUps::Hop ? 0.2f : 0.0f);
  sequence_ = Sequence(this).AppendInterval(0.05f);
  if (type == PowerUps::Hop) return Hop(ability);
  if (type == PowerUps::Roll) {
    sequence_.Append(tween::Scale(image, 1, 0.15f)).Join(tween::Spin(image, {0, 0, 359}, 0.15f));
    return;
  }
  if (type == PowerUps::Fart) {
    sequence_.Append(tween::Fade(ability.Img, 1, 0.35f).From(0.0f)).Join(tween::Scale(image, 1, 0.35f));
  } else {
    sequence_.Append(tween::MoveAnchored(rect, ability.endPos, 0.15f).WithEase(Ease::Linear));
    sequence_.Join(type == PowerUps::Sprint ? tween::Scale(image, 1, 0.15f).WithEase(Ease::Linear)
                                            : tween::Scale(image, 1, 0.1f).Delay(0.03f));
  }
  // A small bounce to finish. Hop and Roll have returned by now, so it goes to the remaining kinds
  // except Sprint.
  if (type != PowerUps::Sprint)
    sequence_.Append(tween::Scale(image, 0.8f, 0.05f)).Append(tween::Scale(image, 1, 0.05f));
}

void TryItAnimations::Hop(const Ability& ability) {
  struct Jump {
    float height, seconds, scale;
  };
  SceneObject& image = ability.Img->Object();
  // Every jump aims at endPos: the first gets there, the rest bounce on the spot while the picture
  // grows from 0.2 to full size. After each, a 0.05 dip and back takes 0.08 s, so the whole run
  // lasts 1.32 s.
  for (const Jump jump : {Jump{80, 0.2f, 0.4f}, {60, 0.2f, 0.6f}, {40, 0.2f, 0.8f}, {40, 0.4f, 1}}) {
    sequence_.Append(tween::JumpAnchored(Rect::Of(image), ability.endPos, jump.height, 1, jump.seconds))
        .Join(tween::Scale(image, jump.scale, jump.seconds))
        .AppendCallback([particle = ability.particle] { ShowAfresh(particle); })
        .Append(tween::Scale(image, jump.scale - 0.05f, 0.04f).Loops(2, LoopType::Yoyo));
  }
}

}  // namespace game
