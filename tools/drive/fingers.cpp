/*
 * Finds the controls that a touch can reach and sends the touches that work them. Tappables
 * surveys the screen anew on each call, and FindTappable and TryTap pick from its result. Taps and
 * drags run the driver's frames themselves, whereas Thumb only sends events and keeps its hold
 * between calls, so its caller has to run the frames.
 */
#include "drive/fingers.h"

#include "engine/device/input.h"
#include "engine/ui/controls/joystick.h"
#include "engine/ui/survey.h"
#include "engine/ui/visuals/label.h"

namespace drive {
namespace {

using namespace engine;

// Separate numbers let the finger tap while the thumb stays on the stick.
constexpr int kFinger = 0;
constexpr int kThumb = 1;

std::vector<std::string> LabelsOf(Control& control) {
  std::vector<std::string> labels;
  for (const Ref<Label>& label : control.Object().GetComponentsInChildren<Label>()) {
    // A control inside another keeps its labels to itself: the nearest control above the label
    // must be this one.
    const bool isOwn = label->Object().GetComponentInParent<Control>() == &control;
    if (isOwn && label->IsEnabled() && !label->text.empty()) labels.push_back(label->PlainText());
  }
  return labels;
}

}  // namespace

bool Tappable::Calls(std::string_view operation) const {
  // The dot makes a bare name match whole: "Buy" finds "Shop.Buy" but not "Shop.QuickBuy".
  return std::ranges::any_of(operations, [&](const std::string& name) {
    return name == operation || name.ends_with(fmt::format(".{}", operation));
  });
}

std::vector<Tappable> Tappables() {
  const Survey survey;
  std::vector<Tappable> tappables;
  for (const ShownElement& shown : survey.InTreeOrder()) {
    const Ref<Control> control = shown.element.As<Control>();
    const auto operations = control ? control->TapOperations() : std::nullopt;
    const std::optional<Vec2> point = operations ? survey.TouchPointOf(shown) : std::nullopt;
    if (!point) continue;
    const std::vector<std::string> labels = LabelsOf(*control);
    tappables.push_back(
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a point is sought only with operations
        {control, *operations, fmt::format("{}", fmt::join(labels, " ")), labels, shown.VisibleArea(), *point});
  }
  return tappables;
}

std::optional<Tappable> FindTappable(std::string_view operation, int skipped) {
  for (const Tappable& tappable : Tappables()) {
    // Only matches use up `skipped`, so 1 gives the second control that calls the operation.
    if (tappable.Calls(operation) && skipped-- == 0) return tappable;
  }
  return std::nullopt;
}

void TapAt(Driver& driver, Vec2 point) { Drag(driver, point, point, 0); }

bool TryTap(Driver& driver, std::string_view operation, int skipped) {
  const std::optional<Tappable> tappable = FindTappable(operation, skipped);
  if (tappable) TapAt(driver, tappable->point);
  return tappable.has_value();
}

void Drag(Driver& driver, Vec2 from, Vec2 to, double seconds) {
  // Throws without an app, before any touch is sent.
  driver.App();
  Input::Send(TouchEvent{TouchPhase::Began, from, kFinger});
  driver.Frame();
  const long frames = std::lround(seconds / Driver::kFrameSeconds);
  // The last move lands exactly on `to`. A drag of 0.1 s takes 6 moves and 8 frames in all; one of
  // 0 s has no moves and is a tap.
  for (long frame = 1; frame <= frames; ++frame) {
    Input::Send(TouchEvent{TouchPhase::Moved, Lerp(from, to, static_cast<float>(frame) / frames), kFinger});
    driver.Frame();
  }
  Input::Send(TouchEvent{TouchPhase::Ended, to, kFinger});
  driver.Frame();
}

bool Thumb::Hold(Vec2 direction) {
  // A press takes effect with the next frame, so the stick is not asked in the frame of the press
  // itself. After that, a stick that is gone or no longer pressed is let go, and the thumb looks
  // for one again.
  if (point_ && Clock::FrameCount() != pressedInFrame_ && !(held_ && held_->IsPressed())) LetGo();
  if (!point_) {
    const std::optional<Joystick::Reach> reach = Joystick::FindReachable();
    if (!reach) return false;
    held_ = reach->joystick;
    point_ = reach->point;
    pressedInFrame_ = Clock::FrameCount();
    Input::Send(TouchEvent{TouchPhase::Began, *point_, kThumb});
    landing_ = *point_;
  }
  const Ref<Joystick> stick = held_.As<Joystick>();
  // A direction longer than 1 is cut to 1, and a shorter one keeps its length for a partial push.
  point_ = stick->TouchPointFor(direction / std::max(glm::length(direction), 1.0f));
  // A floating stick has yet to come to the thumb.
  if (!stick->IsPressed() && stick->mode != Joystick::Mode::Fixed) *point_ += landing_ - stick->TouchPointFor({});
  Input::Send(TouchEvent{TouchPhase::Moved, *point_, kThumb});
  return true;
}

void Thumb::LetGo() {
  // With the thumb up nothing is sent, so letting go twice does no harm.
  if (point_) Input::Send(TouchEvent{TouchPhase::Ended, *point_, kThumb});
  point_.reset();
}

}  // namespace drive
