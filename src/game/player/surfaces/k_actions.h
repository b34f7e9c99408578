#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/contacts.h"
#include "game/core/prelude.h"

namespace game {

class kThirdPersonController;
class kThirdPersonInput;

using kOnActionHandle = Event<Ref<Collider>>;
using OnDoActionWithTarget = Event<Ref<SceneObject>>;

/// On the child: passes on the triggers that it meets, to actions that the child may take in them.
class kActionListener : public Component, public ContactListener {
 public:
  kOnActionHandle OnActionEnter, OnActionStay, OnActionExit;

 protected:
  kThirdPersonInput& Input() const;
  kThirdPersonController& Controller() const;

 private:
  void OnTriggerEnter(Collider& other) final { OnActionEnter.Raise(other); }
  void OnTriggerStay(Collider& other) final { OnActionStay.Raise(other); }
  void OnTriggerExit(Collider& other) final { OnActionExit.Raise(other); }
};

/// Something that the child can set off from inside the trigger beside it. The button is a touch of the joystick.
class kTriggerGenericAction : public Component {
 public:
  enum class InputType { GetButtonDown, GetDoubleButton, GetButtonTimer, AutoAction };

  static void Describe(Schema<kTriggerGenericAction>& schema);

  InputType inputType = InputType::GetButtonDown;
  float doubleButtonTime = 0.3f;
  float buttonTimer = 1;
  std::string playAnimation;  ///< A state of the child's animator.
  OperationList OnPlayerEnter;
  OperationList OnPlayerExit;
  OperationList OnDoAction;
  OnDoActionWithTarget Done;  ///< With whoever did it.
};

/// On the child: takes the action of the kTriggerGenericAction that it stands in.
class kGenericAction : public kActionListener {
 private:
  using InputType = kTriggerGenericAction::InputType;

  void OnEnable() override;
  void OnDisable() override { action_ = nullptr; }
  void Enter(Ref<Collider> trigger);
  void Leave(Ref<Collider> trigger);
  void Press();
  void Act();

  Ref<kTriggerGenericAction> action_;
  double pressedAt_ = -1;
};

/// Reports when the animator beside it enters and leaves states with one of these tags.
class kAnimatorTagBase : public Component {
 public:
  static void Describe(Schema<kAnimatorTagBase>& schema);

  std::vector<std::string> tags;
  OperationList onStateEnter;
  OperationList onStateExit;

 private:
  void OnLateFrame(float) override;

  bool isInside_ = false;
};

}  // namespace game
