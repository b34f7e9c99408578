#pragma once

#include "engine/base/math/ease.h"
#include "engine/ui/element.h"

/// Motion that runs in real time and leaves the object's transform alone, so tweens and clips can work beside it.
namespace engine {

/// Brings its object in each time that it is shown.
class PopIn : public Element {
 public:
  static void Describe(Schema<PopIn>& schema);

  // How it starts.
  float scale = 0;
  Vec2 offset{0};
  float alpha = 1;

  float delay = 0;
  float seconds = 0.35f;
  Ease ease = Ease::OutBack;

  void Affect(Surroundings& surroundings, const Area&) const override;

 private:
  void OnEnable() override { time_ = 0; }
  void OnFrame(float) override { time_ += Clock::RealDelta(); }

  float time_ = 0;
};

/// Keeps its object gently moving.
class IdleMotion : public Element {
 public:
  static void Describe(Schema<IdleMotion>& schema);

  float spin = 0;   ///< Degrees a second.
  float pulse = 0;  ///< As a share of its size.
  float rock = 0;   ///< Degrees to either side.
  Vec2 bob{0};
  float period = 1.4f;

  void Affect(Surroundings& surroundings, const Area&) const override;

 private:
  void OnEnable() override { shownAt_ = Clock::RealTime(); }

  double shownAt_ = 0;
};

}  // namespace engine
