/*
 * Lets the child set off actions from the triggers it stands in, and reports changes of animator
 * tags. kActionListener raises contacts as events; kGenericAction keeps the current action from
 * them in action_, and turns stick presses into Act as the action's InputType asks.
 * kAnimatorTagBase works apart from these, by checking the animator each late frame.
 */
#include "game/player/surfaces/k_actions.h"

#include <algorithm>

#include "game/player/movement/k_third_person_controller.h"
#include "game/player/movement/k_third_person_input.h"

namespace game {

const Registered<kTriggerGenericAction, kGenericAction, kAnimatorTagBase> registered;

kThirdPersonInput& kActionListener::Input() const { return *GetComponent<kThirdPersonInput>(); }

kThirdPersonController& kActionListener::Controller() const { return *GetComponent<kThirdPersonController>(); }

void kTriggerGenericAction::Describe(Schema<kTriggerGenericAction>& schema) {
  using Self = kTriggerGenericAction;
  schema.Fields<&Self::inputType, &Self::doubleButtonTime, &Self::buttonTimer, &Self::playAnimation,
                &Self::OnPlayerEnter, &Self::OnPlayerExit, &Self::OnDoAction>();
}

void kGenericAction::OnEnable() {
  WhileEnabled(OnActionEnter, &kGenericAction::Enter);
  WhileEnabled(OnActionExit, &kGenericAction::Leave);
  // Without a stick no press arrives, and only AutoAction triggers can still act.
  if (const Ref<Joystick> button = Input().stick) {
    WhileEnabled(button->Pressed, &kGenericAction::Press);
    // Letting go before buttonTimer has run out calls off a GetButtonTimer action.
    WhileEnabled(button->Released, [this] { CancelCall<&kGenericAction::Act>(); });
  }
}

void kGenericAction::Enter(Ref<Collider> trigger) {
  const auto action = trigger->GetComponent<kTriggerGenericAction>();
  if (!action) return;
  action_ = action;
  action->OnPlayerEnter.Invoke(action->Object());
  if (action->inputType == InputType::AutoAction) Act();
}

void kGenericAction::Leave(Ref<Collider> trigger) {
  const auto action = trigger->GetComponent<kTriggerGenericAction>();
  if (!action) return;
  action->OnPlayerExit.Invoke(action->Object());
  // Where triggers overlap, the last one entered is current. Leaving an older one invokes its
  // OnPlayerExit, but must not drop the current action or its running timer.
  if (action != action_) return;
  action_ = nullptr;
  CancelCall<&kGenericAction::Act>();
}

void kGenericAction::Press() {
  if (!action_) return;
  const double now = Clock::Time(TimeBase::Game);
  // With doubleButtonTime at 0.3, presses at 10.0 and 10.2 make a double, and a third at 10.4
  // makes another, because each press becomes the one that the next is measured from.
  const bool isDouble = now - std::exchange(pressedAt_, now) <= action_->doubleButtonTime;
  const InputType wanted = action_->inputType;
  if (wanted == InputType::GetButtonTimer) CallLater<&kGenericAction::Act>(action_->buttonTimer);
  if (wanted == InputType::GetButtonDown || (wanted == InputType::GetDoubleButton && isDouble)) Act();
}

void kGenericAction::Act() {
  if (!action_) return;
  if (!action_->playAnimation.empty())
    Object().GetComponentInChildren<Animator>()->CrossFade(action_->playAnimation, 0.1f);
  // Holds the action in a local, because the operations could make the child leave the trigger,
  // which clears action_ before Done is raised.
  const Ref<kTriggerGenericAction> action = action_;
  action->OnDoAction.Invoke(action->Object());
  action->Done.Raise(Object());
}

void kAnimatorTagBase::Describe(Schema<kAnimatorTagBase>& schema) {
  schema.Fields<&kAnimatorTagBase::tags, &kAnimatorTagBase::onStateEnter, &kAnimatorTagBase::onStateExit>();
}

void kAnimatorTagBase::OnLateFrame(float) {
  const bool isInside = std::ranges::count(tags, GetComponent<Animator>()->State().tag) > 0;
  // Stores the new result while comparing it with the last, so a change between two states that
  // both carry a listed tag invokes nothing.
  if (std::exchange(isInside_, isInside) != isInside) (isInside ? onStateEnter : onStateExit).Invoke(Object());
}

}  // namespace game
