#pragma once

#include "game/core/prelude.h"

namespace engine {
class Joystick;
class Label;
class Picture;
}  // namespace engine

namespace game {

class CollisionController;
class kThirdPersonInput;
struct Options;
struct OptionsOnCollectable;

/// The panel on which the player chooses between two pictures, at an item or at its target.
class OptionsController : public Component {
 public:
  static void Describe(Schema<OptionsController>& schema);

  /// The first that started in this scene.
  static inline PerRun<Ref<OptionsController>> instance;

  Ref<SceneObject> OptionsPanel;
  Ref<Label> Option1;
  Ref<Label> Option2;
  Ref<Label> MsgText;
  Ref<Picture> Icon1;
  Ref<Picture> Icon2;

  // What makes way for it.
  Ref<SceneObject> PlayerControllPanel;
  Ref<SceneObject> HudUI;
  Ref<SceneObject> Arrow;
  Ref<SceneObject> orignalPipkin;
  Ref<Joystick> joystickRef;
  Ref<kThirdPersonInput> playerinput;
  Ref<CollisionController> collisionController;

  /// Chooses the task's record of options, and also the entry in each of that record's lists.
  int currentPrankIndex = 0;
  bool CollectableTrigger = false;  ///< The choice is at the item,
  bool TargetTrigger = false;       ///< or at the target.

  bool IsOpen() const { return CollectableTrigger || TargetTrigger; }
  void ShowOptions();
  void GetIcons();
  void DisablePlayerControl();
  void EnablePlayerControl();
  void OnClick_ChooseOption(int index);
  void Collectable_AutoCollect();

 private:
  void OnEnable() override;
  void OnStart() override;
  void Close();
  void Resume();
  void PlayCutScene(SceneObject& cutScene);

  const OptionsOnCollectable& AtItem() const;
  Ref<SceneObject> Entry(const std::vector<Ref<SceneObject>>& list) const;
  void ShowIcons(const Options& record);
  void ShowCamera(bool shown);
  void ChooseAtItem(int index);
  void ChooseAtTarget(int index);

  Ref<SceneObject> cutScene_;
  bool hasTakenControl_ = false;
};

}  // namespace game
