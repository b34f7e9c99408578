#pragma once

#include "engine/ui/controls/control.h"
#include "engine/ui/visuals/label.h"

namespace engine {

/// One line that the player types, after a tap on it. Return, Escape or a touch elsewhere ends the editing.
class InputField : public Control {
 public:
  static void Describe(Schema<InputField>& schema);

  /// The one that is being typed into, if any.
  static Ref<InputField> Focused();

  Ref<Label> textLabel;
  Ref<SceneObject> placeholder;  ///< Shown while it is empty and not being typed into.
  int characterLimit = 0;        ///< 0 for none.
  ValueOperationList onValueChanged;
  ValueOperationList onEndEdit;

  const std::string& Text() const { return text_; }
  void SetText(std::string text);

  void BeginEditing();
  void EndEditing();

  // For Touches.
  void Type(const std::string& typed) { SetText(text_ + typed); }
  void PressKey(std::string_view name);

 private:
  void OnEnable() override { Show(); }
  void OnDisable() override;
  void OnClick() override { BeginEditing(); }
  void Show();

  std::string text_;
};

}  // namespace engine
