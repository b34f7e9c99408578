#pragma once

#include "engine/ui/controls/control.h"

namespace engine {

/// Gives under the finger, springs back, and is grey while it is not interactable.
class Button : public Control {
 public:
  static void Describe(Schema<Button>& schema);

  /// Before the operations of any button: the place for a click sound.
  static inline RunEvent<Ref<Button>> AnyClicked;

  OperationList onClick;
  float pressedScale = 0.92f;
  bool greyWhenOff = true;

  std::optional<std::vector<std::string>> TapOperations() const override { return onClick.Names(); }
  void Affect(Surroundings& surroundings, const Area& area) const override;

 protected:
  void OnPress(Vec2) override { changedAt_ = Clock::RealTime(); }
  void OnRelease() override { changedAt_ = Clock::RealTime(); }
  void OnClick() override;

  /// The names of `onClick` and of `more`.
  std::vector<std::string> NamesWith(const OperationList& more) const;

 private:
  double changedAt_ = -1;
};

/// A button that switches between on and off.
class Toggle : public Button {
 public:
  static void Describe(Schema<Toggle>& schema);

  Ref<SceneObject> whenOn;
  Ref<SceneObject> whenOff;
  ValueOperationList onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetOn(bool on);
  void SetOnWithoutNotice(bool on);

  std::optional<std::vector<std::string>> TapOperations() const override { return NamesWith(onValueChanged); }

 private:
  void OnEnable() override { SetOnWithoutNotice(isOn_); }
  void OnClick() override;

  bool isOn_ = false;
};

}  // namespace engine
