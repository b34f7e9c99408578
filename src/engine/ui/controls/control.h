#pragma once

#include "engine/content/operations.h"
#include "engine/ui/element.h"

namespace engine {

/// Takes the touches that land on its rectangle. Points are in screen units.
class Control : public Element {
 public:
  static void Describe(Schema<Control>& schema);

  bool interactable = true;  ///< If not, it still blocks what lies beneath.

  bool IsUsable() const { return interactable && IsActiveAndEnabled(); }
  bool IsPressed() const { return pressed_; }
  void SetInteractable(bool value) { interactable = value; }

  /// "Class.Operation" for what a tap calls; nothing at all for a control that is dragged rather than tapped.
  virtual std::optional<std::vector<std::string>> TapOperations() const { return std::vector<std::string>(); }

  bool BlocksTouch() const override { return true; }

  // For Touches. Every press is followed by one release, also when the control is hidden meanwhile.
  void Press(Vec2 point);
  void Release(bool clicked);
  virtual void OnDrag(Vec2) {}

  /// Whether a finger that has travelled that way stays with it, rather than going to a scroll view above.
  virtual bool KeepsDrag(Vec2) const { return false; }

 protected:
  virtual void OnPress(Vec2) {}
  virtual void OnRelease() {}

  /// After the release, if the finger was lifted on it.
  virtual void OnClick() {}

  void OnDisable() override { Release(false); }

 private:
  bool pressed_ = false;
};

}  // namespace engine
