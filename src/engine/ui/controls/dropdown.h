#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/visuals/label.h"
#include "engine/ui/visuals/picture.h"

namespace engine {

/// A button that opens a list to choose from.
class Dropdown : public Button {
 public:
  struct Option {
    static void Describe(Schema<Option>& schema);

    std::string text;
    Ref<Sprite> sprite;
  };

  static void Describe(Schema<Dropdown>& schema);

  std::vector<Option> options;
  Ref<Label> captionLabel;
  Ref<Picture> captionPicture;
  Ref<SceneObject> list;   ///< Shown while it is open.
  Ref<SceneObject> items;  ///< Gets one `item` for each option.
  Template item;           ///< A Button with a Label, and a Picture called Icon.

  /// Also when the player picks the option that was chosen already.
  ValueOperationList onValueChanged;

  /// The number of the chosen option.
  int Value() const { return std::max(0, std::min(value_, static_cast<int>(options.size()) - 1)); }
  void SetValueWithoutNotice(int index) { value_ = index; }
  void Choose(int index);

  void Open();
  void Close();

  bool Arrange(Rect&) override;

 private:
  void OnEnable() override { Close(); }
  void OnClick() override;

  int value_ = 0;
};

}  // namespace engine
