/*
 * Fills in the markers that point out targets, and keeps them in pools for reuse. A marker's
 * active state is the pool's only record of use: hiding one gives it back, so whoever takes one
 * must show it before asking for the next.
 */
#include "game/ui/pointers/indicator.h"

namespace game {
namespace {

const Registered<Indicator, BoxObjectPool, ArrowObjectPool, PointerObjectPool> registered;

}  // namespace

void Indicator::Describe(Schema<Indicator>& schema) {
  using Self = Indicator;
  schema.RequiredFields<&Self::indicatorType, &Self::indicatorImage, &Self::distanceText, &Self::upright>();
  schema.Fields<&Self::icon, &Self::title>();
}

// Markers pass from target to target, so the first call saves the marker's own sprite for later
// targets that bring none.
void Indicator::SetIcon(Ref<Sprite> sprite) {
  if (!icon) return;
  if (!ownIcon_) ownIcon_ = icon->sprite;
  icon->sprite = sprite ? sprite : ownIcon_;
}

// Cuts off the fraction: 12.9 reads "12 m".
void Indicator::SetDistanceText(float value) {
  distanceText->text = value >= 0 ? fmt::format("{} m", static_cast<int>(value)) : "";
}

void Indicator::SetTitle(const std::string& txt, Color clr) {
  title->text = txt;
  title->color = clr;
}

void IndicatorPool::Describe(Schema<IndicatorPool>& schema) {
  schema.RequiredFields<&IndicatorPool::pooledObject>();
  schema.Fields<&IndicatorPool::pooledAmount, &IndicatorPool::willGrow>();
}

// Markers grown by an earlier request count towards pooledAmount.
void IndicatorPool::OnStart() {
  while (std::ssize(pooledObjects_) < pooledAmount) Grow();
}

Ref<Indicator> IndicatorPool::Grow() {
  const Ref<Indicator> marker = Instantiate(pooledObject, Object())->GetComponent<Indicator>();
  marker->Activate(false);
  return pooledObjects_.emplace_back(marker);
}

Ref<Indicator> IndicatorPool::GetPooledObject() {
  for (const Ref<Indicator>& marker : pooledObjects_) {
    if (!marker->Active()) return marker;
  }
  return willGrow ? Grow() : nullptr;
}

void IndicatorPool::DeactivateAllPooledObjects() {
  for (const Ref<Indicator>& marker : pooledObjects_) marker->Activate(false);
}

}  // namespace game
