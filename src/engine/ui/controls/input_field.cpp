/*
 * Edits one line of text, with at most one field holding the focus at a time. Typed text and
 * Backspace both go through SetText, which filters, limits, shows and reports the result. Show
 * derives the label, the caret and the placeholder from the text and the focus, so it has to
 * follow a change of either.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/base/lifetime/per_run.h"
#include "engine/content/schema.h"
#include "engine/render/canvas/font.h"

namespace engine {
namespace {

const Registered<InputField> registered;

PerRun<Ref<InputField>> focused;

}  // namespace

void InputField::Describe(Schema<InputField>& schema) {
  using Self = InputField;
  schema.Extends<Control>();
  schema.RequiredFields<&Self::textLabel>();
  schema.Fields<&Self::text_, &Self::placeholder, &Self::characterLimit, &Self::onValueChanged, &Self::onEndEdit>();
  schema.Operations<&Self::SetText, &Self::BeginEditing>();
}

Ref<InputField> InputField::Focused() { return *focused && (*focused)->IsUsable() ? *focused : nullptr; }

void InputField::SetText(std::string text) {
  // Works on code points rather than bytes, so the limit cannot cut a character's encoding apart:
  // a limit of 2 keeps "hé", which is three bytes.
  std::u32string characters = DecodeUtf8(text);
  // Drops control characters, line breaks and tabs among them, which keeps the text on one line.
  std::erase_if(characters, [](char32_t character) { return character < ' '; });
  text = EncodeUtf8(characterLimit > 0 ? characters.substr(0, characterLimit) : characters);
  // Typing beyond the limit ends here, without a report.
  if (text == text_) return;
  text_ = std::move(text);
  Show();
  onValueChanged.Invoke(Object(), text_);
}

void InputField::BeginEditing() {
  // The former field ends first, so its onEndEdit runs before this one has the focus.
  if (*focused && *focused != this) (*focused)->EndEditing();
  *focused = this;
  Show();
}

void InputField::EndEditing() {
  if (*focused != this) return;
  *focused = nullptr;
  // The focus is already given up when onEndEdit runs, so an operation may begin editing again.
  Show();
  onEndEdit.Invoke(Object(), text_);
}

void InputField::PressKey(std::string_view name) {
  if (name == "Return" || name == "Keypad Enter" || name == "Escape") return EndEditing();
  if (name != "Backspace" || text_.empty()) return;
  std::u32string characters = DecodeUtf8(text_);
  characters.pop_back();
  SetText(EncodeUtf8(characters));
}

void InputField::OnDisable() {
  Control::OnDisable();
  // Drops the focus without calling onEndEdit. The caret is put right by Show when the field is
  // enabled again.
  if (*focused == this) *focused = nullptr;
}

void InputField::Show() {
  textLabel->text = text_;
  // Markup that the player types is to appear as plain characters.
  textLabel->richText = false;
  textLabel->showsCaret = *focused == this;
  if (placeholder) placeholder->SetActive(text_.empty() && *focused != this);
}

}  // namespace engine
