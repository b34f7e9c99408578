#pragma once

#include "game/ui/widgets.h"

namespace game {

enum class IndicatorType { BOX, ARROW, POINTER };

/// The marker of one Target.
class Indicator : public Component {
 public:
  static void Describe(Schema<Indicator>& schema);

  IndicatorType indicatorType = IndicatorType::ARROW;
  Ref<Picture> indicatorImage;
  Ref<Picture> icon;
  Ref<Label> distanceText;
  Ref<Label> title;
  Ref<Transform> upright;  ///< Holds what must not turn with the marker.

  IndicatorType Type() const { return indicatorType; }
  bool Active() const { return Object().IsActive(); }
  void Activate(bool value) { Object().SetActive(value); }
  void SetImageColor(Color color) { indicatorImage->color = color; }

  /// Without a sprite it shows the one that it was made with.
  void SetIcon(Ref<Sprite> sprite);

  /// Nothing for a value below 0.
  void SetDistanceText(float value);
  void SetTextRotation(Quat rotation) { upright->SetRotation(rotation); }
  void SetTitle(const std::string& txt, Color clr);

 private:
  Ref<Sprite> ownIcon_;
};

/// Markers of one type, kept for reuse.
class IndicatorPool : public Component {
 public:
  static void Describe(Schema<IndicatorPool>& schema);

  Template pooledObject;
  int pooledAmount = 1;
  bool willGrow = true;

  /// A hidden marker; empty if all are in use and it may not grow.
  Ref<Indicator> GetPooledObject();
  void DeactivateAllPooledObjects();

 private:
  void OnStart() override;
  Ref<Indicator> Grow();

  std::vector<Ref<Indicator>> pooledObjects_;
};

/// A pool that is reached through its class.
template <class Pool>
class CurrentIndicatorPool : public IndicatorPool {
 public:
  static inline PerRun<Ref<IndicatorPool>> current;

 private:
  void OnCreate() override { *current = this; }
};

class BoxObjectPool : public CurrentIndicatorPool<BoxObjectPool> {};
class ArrowObjectPool : public CurrentIndicatorPool<ArrowObjectPool> {};
class PointerObjectPool : public CurrentIndicatorPool<PointerObjectPool> {};

}  // namespace game
