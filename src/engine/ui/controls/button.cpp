/*
 * Animates a button's press and runs its click operations, with a toggle built on top that holds
 * an on or off state. Press and release only note the time; Affect works out the scale from it
 * whenever it is called, so nothing has to be advanced per frame. A toggle's click changes its
 * state through SetOn and then goes on to the button's own click.
 */
#include "engine/ui/controls/button.h"

#include "engine/base/math/ease.h"
#include "engine/content/schema.h"

namespace engine {
namespace {

constexpr float kPressSeconds = 0.06f;
constexpr float kSpringSeconds = 0.45f;

const Registered<Button, Toggle> registered;

}  // namespace

void Button::Describe(Schema<Button>& schema) {
  schema.Extends<Control>();
  schema.Fields<&Button::onClick, &Button::pressedScale, &Button::greyWhenOff>();
  schema.Shorthand<&Button::onClick>();
}

void Button::Affect(Surroundings& surroundings, const Area& area) const {
  surroundings.grey |= greyWhenOff && !interactable;
  const auto since = static_cast<float>(Clock::RealTime() - changedAt_);
  // Once the spring has run out, the transform is left untouched.
  if (!IsPressed() && since >= kSpringSeconds) return;
  // Depth is 1 when fully pressed and 0 at rest. A release starts from 1 even if the press was too
  // short to get there, and the elastic curve overshoots, which takes the scale briefly past 1.
  const float depth =
      IsPressed() ? Clamp01(since / kPressSeconds) : 1 - Eased(Ease::OutElastic, since / kSpringSeconds);
  const float scale = glm::mix(1.0f, pressedScale, depth);
  // The offset keeps the centre in place: at a scale of 0.92 a centre of x = 100 goes to 92, and 8
  // is added back.
  surroundings.transform *= Compose2D(area.Center() * (1 - scale), 0, Vec2(scale));
}

void Button::OnClick() {
  AnyClicked.Raise(this);
  onClick.Invoke(Object());
}

std::vector<std::string> Button::NamesWith(const OperationList& more) const {
  std::vector<std::string> names = onClick.Names();
  std::ranges::copy(more.Names(), std::back_inserter(names));
  return names;
}

void Toggle::Describe(Schema<Toggle>& schema) {
  schema.Extends<Button>();
  schema.Fields<&Toggle::isOn_, &Toggle::whenOn, &Toggle::whenOff, &Toggle::onValueChanged>();
  schema.Shorthand<&Toggle::onValueChanged>();
  schema.Operations<&Toggle::SetOn>();
}

void Toggle::SetOn(bool on) {
  if (on == isOn_) return;
  // State and objects change before the operations run, so these already see the new state.
  SetOnWithoutNotice(on);
  onValueChanged.Invoke(Object(), on);
}

// Has no early return for an equal value, because OnEnable uses it to bring both objects in line
// with the stored state.
void Toggle::SetOnWithoutNotice(bool on) {
  isOn_ = on;
  if (whenOn) whenOn->SetActive(on);
  if (whenOff) whenOff->SetActive(!on);
}

void Toggle::OnClick() {
  SetOn(!isOn_);
  Button::OnClick();
}

}  // namespace engine
