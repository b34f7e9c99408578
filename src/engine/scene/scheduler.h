#pragma once

#include <functional>
#include <string_view>

#include "engine/base/lifetime/ref.h"
#include "engine/scene/routine.h"

namespace engine {

/// Keeps the routines and delayed calls that wait. Components reach it through their own functions.
class Scheduler {
 public:
  /// Runs the routine up to its first wait. It joins `started` beforehand, since even that stretch may stop it.
  static RoutineHandle Start(Ref<const Tracked> owner, Routine routine, std::vector<RoutineHandle>& started);

  /// Calls after `seconds` of game time, counted as a wait's are, in the next frame at the earliest, and then every
  /// `interval` if that is above zero. The call dies with its owner. `name` must be static text.
  static void CallLater(Ref<const Tracked> owner, std::string_view name, float seconds, std::function<void()> call,
                        float interval = 0);

  /// An empty name stands for all of the owner's calls.
  static void CancelCalls(const Tracked& owner, std::string_view name);
  static bool IsCallPending(const Tracked& owner, std::string_view name);

  // For the frame loop.
  static void ResumeRoutines(Wait::Resume point);
  static void MakeDueCalls();
};

}  // namespace engine
