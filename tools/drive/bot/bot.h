#pragma once

#include "drive/bot/floor_plan.h"
#include "drive/bot/run_pilot.h"
#include "drive/fingers.h"

namespace drive {

/// A player of any level. It reads the world to plan, and acts only through its fingers.
class Bot {
 public:
  enum class Style {
    Win,
    Lose,      ///< Picks the item up, and then walks into trouble.
    Careless,  ///< Takes the shortest way, blind to enemies and hazards.
  };

  Bot(Driver& driver, Style style) : driver_(driver), style_(style) {}

  /// Whether a level has been started, and not yet won or lost.
  static bool IsLevelRunning();

  /// Call it before each frame. A tap takes frames of its own.
  void Act();

  /// Seconds in which it could steer, and has come no nearer to its goal.
  double SecondsStuck() const { return secondsStuck_; }

 private:
  void ClearTheWay();
  engine::Ref<engine::SceneObject> ChooseGoal() const;
  void Plan(engine::SceneObject& goal);
  bool MindsDanger() const;
  bool SeeksTrouble() const;

  Driver& driver_;
  Style style_;
  Thumb thumb_;
  RunPilot pilot_;

  engine::Ref<engine::SceneObject> goal_;
  engine::Vec3 goalPlace_{0};
  std::optional<FloorPlan> plan_;
  FloorPlan::Distances toGoal_;
  std::optional<engine::Vec3> heading_;
  float nearest_ = 0;
  double secondsStuck_ = 0;
  long frames_ = 0;
  long surveyedAt_ = 0;
};

}  // namespace drive
