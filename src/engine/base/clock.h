#pragma once

#include <chrono>

namespace engine {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

/// Game time follows the time scale. Real time goes on whatever happens.
enum class TimeBase { Game, Real };

/// The one source of time. It moves only when the frame loop moves it.
class Clock {
 public:
  static constexpr float kStep = 0.02f;  ///< Seconds of game time in a physics step.
  /// The most that one frame counts for: a longer one is taken for a stall rather than for time that play should catch
  /// up on. The frame of a first play's first photograph builds three shaders, up to some 0.45 s on a slow machine, and
  /// a start-up wait should not run longer for it.
  static constexpr double kMaxFrame = 0.5;

  /// Seconds since launch.
  static double Time(TimeBase base = TimeBase::Game);
  static double RealTime() { return Time(TimeBase::Real); }

  /// Whether a moment worked out from Time() has come, forgiving the rounding of a sum of frames.
  static bool HasReached(double moment, TimeBase base = TimeBase::Game);

  /// The length of this frame; in game time during a physics step, that of the step.
  static float Delta(TimeBase base = TimeBase::Game);
  static float RealDelta() { return Delta(TimeBase::Real); }

  static long FrameCount();

  /// How far this frame lies between the last physics step and the next, in 0..1.
  static float StepBlend();

  /// A change counts from the next frame.
  static float TimeScale();
  static void SetTimeScale(float scale);

  static UtcTime UtcNow();
  static LocalTime LocalNow();

  /// Sets the date and time of day, which then run with real time.
  static void SetCalendar(UtcTime now, std::chrono::seconds localOffset = {});

  // For the frame loop.
  static void BeginFrame(double realSeconds);
  static bool BeginStep();  ///< False when this frame has no step left.
  static void EndStep();
  static void PassInBackground(double realSeconds);
};

}  // namespace engine
