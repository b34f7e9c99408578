/*
 * Builds a row for each option when the list opens and removes the rows when it closes. A click on
 * a row's button leads to Choose, which stores the index, closes the list and reports the value.
 * The caption is not set there but in Arrange, so it also follows changes made without notice.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/content/schema.h"

namespace engine {
namespace {

const Registered<Dropdown> registered;

void Show(const Dropdown::Option& option, Ref<Label> label, Ref<Picture> picture) {
  if (label) label->text = option.text;
  if (!picture) return;
  picture->sprite = option.sprite;
  // Without a sprite the picture is made fully transparent.
  picture->SetAlpha(option.sprite ? 1 : 0);
}

}  // namespace

void Dropdown::Option::Describe(Schema<Option>& schema) {
  schema.Fields<&Option::text, &Option::sprite>();
  schema.Shorthand<&Option::text>();
}

void Dropdown::Describe(Schema<Dropdown>& schema) {
  using Self = Dropdown;
  schema.Extends<Button>();
  schema.RequiredFields<&Self::list, &Self::items, &Self::item>();
  schema.Fields<&Self::options, &Self::value_, &Self::captionLabel, &Self::captionPicture, &Self::onValueChanged>();
  schema.Operations<&Self::Open, &Self::Close, &Self::Choose>();
}

void Dropdown::Choose(int index) {
  value_ = index;
  Close();
  // Passes on the limited Value(), not the raw index. Without options there is nothing to report.
  if (!options.empty()) onValueChanged.Invoke(Object(), Value());
}

void Dropdown::Open() {
  // Clears the rows of an earlier opening, which would otherwise stay beside the new ones.
  Close();
  for (int i = 0; i < static_cast<int>(options.size()); ++i) {
    const Ref<SceneObject> row = Instantiate(item, items);
    const Ref<SceneObject> icon = row->Find("Icon");
    Show(options[i], row->GetComponentInChildren<Label>(), icon ? icon->GetComponent<Picture>() : nullptr);
    // Binds the row's own index, so the rows must be made in the order of the options.
    row->GetComponentInChildren<Button>()->onClick.Add<&Dropdown::Choose>(this, i);
  }
  list->SetActive(!options.empty());
}

void Dropdown::Close() {
  list->SetActive(false);
  for (const Ref<SceneObject>& row : items->Children()) {
    row->SetActive(false);
    row->Destroy();
  }
}

bool Dropdown::Arrange(Rect&) {
  // Value() limits the stored index: 7 with three options shows the last, number 2. An empty list
  // shows a blank option.
  Show(options.empty() ? Option() : options[Value()], captionLabel, captionPicture);
  return false;
}

void Dropdown::OnClick() {
  Button::OnClick();
  // The click operations have run by now and may have switched the dropdown off.
  if (IsUsable()) Open();
}

}  // namespace engine
