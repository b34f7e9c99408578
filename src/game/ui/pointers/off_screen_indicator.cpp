/*
 * Places a box, a pointer or an arrow on the screen for each enabled target. Targets join and
 * leave the list through TargetStateChanged, and each late frame Mark projects them, chooses a
 * marker type and borrows a marker from that type's pool. The target itself holds the borrowed
 * marker, so it keeps the same one from frame to frame until its type changes or it is released.
 */
#include "game/ui/pointers/off_screen_indicator.h"

#include "engine/device/screen.h"
#include "game/ui/pointers/indicator.h"
#include "game/ui/pointers/target.h"

namespace game {
namespace {

// On a 1000 by 500 screen this gives bounds of 200 by 100 around the centre, where 0.9 gives 450
// by 225.
constexpr float kNarrowOffset = 0.4f;

const Registered<OffScreenIndicator> registered;

Ref<IndicatorPool> PoolOf(IndicatorType type) {
  if (type == IndicatorType::BOX) return *BoxObjectPool::current;
  return type == IndicatorType::ARROW ? *ArrowObjectPool::current : *PointerObjectPool::current;
}

// Clears the target's reference along with hiding the marker, since a hidden marker may be handed
// to another target.
void Release(Target& target) { Hide(std::exchange(target.indicator, nullptr)); }

/// False if the pool has none left.
bool Attach(Target& target, IndicatorType type) {
  if (target.indicator && target.indicator->Type() == type) return true;
  Release(target);
  target.indicator = PoolOf(type)->GetPooledObject();
  Show(target.indicator);
  return static_cast<bool>(target.indicator);
}

}  // namespace

// Scales the direction until its longer side, measured against the bounds, just touches them. With
// centre (500, 250) and bounds (450, 225), a point at (1400, 475) lies (900, 225) away, reaches
// (2, 1) and is halved to (950, 362.5). Behind the camera the projection is mirrored, so the
// direction is turned round.
ArrowPlace PlaceArrow(Vec3 screenPoint, Vec2 centre, Vec2 bounds) {
  Vec2 towards = (Vec2(screenPoint) - centre) * (screenPoint.z < 0 ? -1.0f : 1.0f);
  // A point exactly at the centre has no direction and would lead to 0 / 0, so it counts as
  // straight down.
  if (towards == Vec2(0)) towards = {0, -1};
  const Vec2 reach = glm::abs(towards) / bounds;
  return {centre + towards / std::max(reach.x, reach.y), glm::degrees(std::atan2(towards.y, towards.x))};
}

void OffScreenIndicator::Describe(Schema<OffScreenIndicator>& schema) {
  schema.Fields<&OffScreenIndicator::screenBoundOffset>();
}

void OffScreenIndicator::OnCreate() {
  originalScreenBoundOffset = screenBoundOffset;
  // It wakes with the HUD, which may be after some targets.
  targets_ = FindComponents<Target>();
  // A disabled target raises the event when it is enabled, which would put it in the list twice if
  // it stayed here.
  std::erase_if(targets_, [](const Ref<Target>& target) { return !target->IsActiveAndEnabled(); });
  TargetStateChanged.Add(this, &OffScreenIndicator::HandleTargetStateChanged);
}

void OffScreenIndicator::HandleTargetStateChanged(Ref<Target> target, bool active) {
  if (active) return targets_.push_back(target);
  Release(*target);
  std::erase(targets_, target);
}

Vec2 OffScreenIndicator::UpdateScreenBoundOffset() {
  screenBoundOffset = kNarrowOffset;
  return ScreenBounds();
}

Vec2 OffScreenIndicator::ResetScreenBoundOffset() {
  screenBoundOffset = originalScreenBoundOffset;
  return ScreenBounds();
}

// Worked out afresh each time, so that the arrows follow a window that changes size.
Vec2 OffScreenIndicator::ScreenBounds() const { return Screen::Size() / 2.0f * screenBoundOffset; }

void OffScreenIndicator::OnLateFrame(float) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  for (const Ref<Target>& target : targets_) Mark(*target, *camera);
}

// Needs are tried in order: box for a target in sight, then pointer, then arrow for one out of
// sight. If a pool has no marker left, the target goes without and tries again next frame.
void OffScreenIndicator::Mark(Target& target, const Camera& camera) {
  const Vec3 point = camera.WorldToScreen(target.Object().Position());
  const Vec2 screen = Screen::Size();
  const bool visible = point.z > 0 && point.x > 0 && point.x < screen.x && point.y > 0 && point.y < screen.y;
  const ArrowPlace edge = PlaceArrow(point, screen / 2.0f, ScreenBounds());

  ArrowPlace place{Vec2(point), 0};
  if (target.needBoxIndicator && visible) {
    if (!Attach(target, IndicatorType::BOX)) return;
    target.indicator->SetTitle(target.titleText, target.targetColor);
  } else if (target.needPointIndicator) {
    // The hand points down at a target that is in sight, and the way to one that is not.
    if (!Attach(target, IndicatorType::POINTER)) return;
    place = visible ? ArrowPlace{Vec2(point), -90} : edge;
  } else if (target.needArrowIndicator && !visible) {
    if (!Attach(target, IndicatorType::ARROW)) return;
    place = edge;
  } else {
    if (target.needArrowIndicator) HideArrows();
    return Release(target);
  }

  Indicator& marker = *target.indicator;
  marker.SetImageColor(target.targetColor);
  marker.SetIcon(target.icon);
  marker.SetDistanceText(target.needDistanceText ? glm::distance(camera.Object().Position(), target.Object().Position())
                                                 : -1);
  Rect::Of(marker.Object()).SetScreenPosition(place.position);
  marker.Object().SetLocalEulerAngles({0, 0, place.angle});
  marker.SetTextRotation({});
}

// The references go before the markers are hidden: Attach accepts a marker of the right type
// without showing it again, so a target that kept a hidden arrow would stay unmarked.
void OffScreenIndicator::HideArrows() {
  for (const Ref<Target>& target : targets_) {
    if (target->indicator && target->indicator->Type() == IndicatorType::ARROW) target->indicator = nullptr;
  }
  PoolOf(IndicatorType::ARROW)->DeactivateAllPooledObjects();
}

}  // namespace game
