/*
 * Animates the slots that show a level's objectives and the icons that fly into them. A slot pops
 * in with its icon, grows to 1.2 when it becomes current and shrinks back to 1 when it is
 * completed; FlyIcon fills its slot by calling Init on landing.
 */
#include "game/ui/objectives/objective_ui.h"

namespace game {
namespace {

const Registered<ObjectiveUI, ObjectiveItem> registered;

}  // namespace

void ObjectiveUI::Describe(Schema<ObjectiveUI>& schema) {
  using Self = ObjectiveUI;
  schema.Fields<&Self::iconType>();
  schema.RequiredFields<&Self::itemIcon, &Self::container, &Self::completeObj, &Self::effect, &Self::normalBg,
                        &Self::curBg>();
  // Init is overloaded, so the cast picks the one without parameters.
  schema.Operations<static_cast<void (Self::*)()>(&Self::Init), &Self::InitCharacter, &Self::SetCurrentObjective,
                    &Self::CompleteObjective, &Self::Alert>();
}

void ObjectiveUI::Init() { Init(Sprite::Named("Icons/" + EnumName(iconType))); }

void ObjectiveUI::InitCharacter(NPCType type) { Init(Sprite::Named("Icons/" + EnumName(type))); }

void ObjectiveUI::Init(Ref<Sprite> sprite) {
  itemIcon->sprite = sprite;
  tween::Scale(Object(), 1, 0.5f).WithEase(Ease::OutBounce);
}

void ObjectiveUI::SetCurrentObjective() {
  container->sprite = curBg;
  tween::Scale(Object(), 1.2f, 0.1f);
}

void ObjectiveUI::CompleteObjective() {
  container->sprite = normalBg;
  ShowAfresh(effect);
  tween::Scale(Object(), 1, 0.1f);
  Show(completeObj);
  tween::Scale(completeObj, 1, 0.2f).WithEase(Ease::OutBounce);
}

void ObjectiveUI::Alert() {
  // Three yoyo passes, forward, back and forward, end at 1.2, the size that SetCurrentObjective
  // gives.
  Sequence(this)
      .Append(tween::Scale(Object(), 1.4f, 0.5f))
      .Append(tween::Scale(Object(), 1.2f, 0.5f))
      .Delay(0.2f)
      .Loops(3, LoopType::Yoyo);
}

void ObjectiveItem::Describe(Schema<ObjectiveItem>& schema) {
  schema.RequiredFields<&ObjectiveItem::icon, &ObjectiveItem::particle>();
  schema.Operations<&ObjectiveItem::FlyIcon>();
}

void ObjectiveItem::FlyIcon(Ref<ObjectiveUI> target) {
  // The slot's position is read now, so a slot that moves during the half second is not followed;
  // it needs at least one child.
  Sequence(this)
      .Append(tween::Scale(icon, 0.5f, 0.5f))
      .Join(tween::Move(icon, target->Object().Child(0)->Position(), 0.5f))
      .OnStart([this] { Show(particle); })
      .OnComplete([this, target] {
        Object().SetActive(false);
        target->Init();
        Hide(particle);
      });
}

}  // namespace game
