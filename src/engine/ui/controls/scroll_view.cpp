/*
 * Moves the content by drag, wheel and inertia, within the range of positions that Range works out
 * from the laid out sizes. While a finger is down, OnDrag sets the position and OnLateFrame merely
 * measures the velocity. After the release OnLateFrame takes over, carrying the content on,
 * slowing it and pulling it back from beyond an end. Movement goes through MoveTo, which leaves an
 * axis that does not scroll alone.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/content/schema.h"

namespace engine {
namespace {

// Rates are per second.
constexpr float kFriction = 2.5f;
constexpr float kBrakeBeyondEnd = 30;
constexpr float kSpringRate = 14;
// How quickly the measured velocity follows the finger; a higher rate smooths less.
constexpr float kVelocityTracking = 25;

constexpr float kRestSpeed = 8;
// The stretch nears this limit but never reaches it.
constexpr float kMaxStretch = 260;
constexpr float kWheelStep = 160;

const Registered<ScrollView> registered;

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
  schema.Extends<Control>();
  schema.RequiredFields<&ScrollView::content>();
  schema.Fields<&ScrollView::horizontal, &ScrollView::vertical>();
}

Area ScrollView::Range() {
  const Area view = Viewport().LocalArea();
  const Area held = content->LaidOut().Transformed(Compose2D({}, 0, content->Object().LocalScale()));
  // Content that is too small to scroll counts as filling the viewport, round its pivot.
  const Vec2 lack = glm::max(view.Size() - held.Size(), 0.0f);
  // Here the lower left corners meet. With a viewport from 0 to 100 and content from 0 to 300, the
  // positions run from -200, which shows the top, to 0, which shows the bottom.
  const Vec2 highest = view.min - held.min + lack * content->pivot;
  return {highest - glm::max(held.Size() - view.Size(), 0.0f), highest};
}

void ScrollView::MoveTo(Vec2 position) {
  const Vec2 anchored = content->AnchoredPosition();
  // The target is a local position, so its difference from the present one is added to the
  // anchored position.
  content->SetAnchoredPosition(anchored + (position - Position()) * Axes());
}

Vec2 ScrollView::NormalizedPosition() {
  content->RebuildLayout();
  const Area range = Range();
  return {InverseLerp(range.max.x, range.min.x, Position().x), InverseLerp(range.max.y, range.min.y, Position().y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  // Range reads the laid out size, which has to be up to date after changes to the content.
  content->RebuildLayout();
  MoveTo(Range().At(1.0f - glm::clamp(position, 0.0f, 1.0f)));
  velocity = {};
}

void ScrollView::TurnWheel(Vec2 notches) {
  const Area range = Range();
  // A view that scrolls only sideways takes the ordinary wheel for its horizontal axis too.
  const Vec2 step = vertical ? -notches : Vec2(notches.y - notches.x, 0);
  MoveTo(glm::clamp(Position() + step * kWheelStep, range.min, range.max));
  velocity = {};
}

bool ScrollView::KeepsDrag(Vec2 travel) const {
  // The longer part of the travel decides; equal parts count as vertical.
  return std::abs(travel.x) > std::abs(travel.y) ? horizontal : vertical;
}

void ScrollView::OnPress(Vec2 point) {
  // Keeps the grabbed spot under the finger instead of making the content jump to it.
  grabOffset_ = Position() - Viewport().ScreenToLocal(point);
  lastPosition_ = Position();
  velocity = {};
}

void ScrollView::OnDrag(Vec2 point) {
  const Area range = Range();
  const Vec2 wanted = Viewport().ScreenToLocal(point) + grabOffset_;
  const Vec2 allowed = glm::clamp(wanted, range.min, range.max);
  const Vec2 beyond = wanted - allowed;
  // Resistance beyond an end: the content follows at about half the finger's pace at first, and
  // 520 too far shows as 130.
  MoveTo(allowed + beyond * kMaxStretch / (glm::abs(beyond) + 2 * kMaxStretch));
}

void ScrollView::OnLateFrame(float) {
  const float dt = Clock::RealDelta();
  // The velocity below is divided by this time.
  if (dt <= 0) return;
  if (IsPressed()) {
    // Measured over several frames, so a finger that rests before it lifts leaves little or no
    // inertia.
    velocity = Lerp(velocity, (Position() - lastPosition_) / dt, kVelocityTracking * dt);
    lastPosition_ = Position();
    return;
  }
  const Area range = Range();
  const Vec2 moved = Position() + velocity * dt;
  const Vec2 beyond = (moved - glm::clamp(moved, range.min, range.max)) * Axes();
  if (velocity == Vec2(0) && glm::length(beyond) < 0.01f) return;

  // The content may have grown in this very frame, and then is not beyond its end at all.
  if (beyond != Vec2(0)) content->RebuildLayout();
  // The range has just changed, so what was computed from the old one is dropped until the next
  // frame.
  if (Range() != range) return;
  // Less than one unit is closed at once. Otherwise a share of the gap goes, about a fifth in a
  // sixtieth of a second; the exponential makes it independent of the frame rate.
  MoveTo(moved - beyond * (glm::length(beyond) < 1 ? 1 : 1 - std::exp(-kSpringRate * dt)));
  for (const int axis : {0, 1}) velocity[axis] *= std::exp(-(beyond[axis] == 0 ? kFriction : kBrakeBeyondEnd) * dt);
  if (glm::length(velocity) < kRestSpeed) velocity = {};
}

}  // namespace engine
