#pragma once

#include "game/core/prelude.h"
#include "game/level/definition/level_types.h"

namespace game {

class PowerUpBanana;
class ThrowController;

/// Beside the child's animator: hands the events of its clips on to whom they concern.
class ThrowEvent : public Component {
 public:
  static void Describe(Schema<ThrowEvent>& schema);

  Ref<ThrowController> playerThrow;
  Ref<PowerUpBanana> powerUpThrowBanana;
  Ref<PowerUpBanana> powerUpThrowLego;
  Ref<SceneObject> toysProps;  ///< What the child plays with until the level begins.

  void OnThrowEvent();
  void OnThrowHitObjectEvent();
  void OnIntroEvent();
  void StartLevelTapToPlay();
  void DisableToys();

 private:
  void OnEnable() override;
};

/// Marks a prop as a kind of prank item.
class Throwable : public Component {
 public:
  static void Describe(Schema<Throwable>& schema);

  ObjectType GetObjectType() const { return object_; }

 private:
  ObjectType object_{};
};

}  // namespace game
