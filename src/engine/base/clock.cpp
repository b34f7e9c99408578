/*
 * Keeps game time and real time in one state per run, which BeginFrame moves on and the getters
 * read. Within a frame, the loop calls BeginStep and, while that is true, runs a step and calls
 * EndStep, until the steps have caught up with game time.
 */
#include "engine/base/clock.h"

#include "engine/base/lifetime/per_run.h"
#include "engine/base/math/math.h"

namespace engine {
namespace {

constexpr double kTolerance = 1e-5;
// A double, since kStep as a float is slightly off and multiplying by the step count would let
// that grow.
constexpr double kExactStep = 0.02;

struct ClockState {
  double gameTime = 0;
  double realTime = 0;
  float gameDelta = 0;
  float realDelta = 0;
  float timeScale = 1;
  long frames = 0;
  long steps = 0;
  bool inStep = false;
  UtcTime launchedAt;
  std::chrono::seconds localOffset{};

  // Game time that no step has covered: 0.01 at 0.05 s after two steps, a StepBlend of 0.5. The
  // tolerance in BeginStep can leave it just below 0.
  double Unstepped() const { return gameTime - steps * kExactStep; }
  std::chrono::milliseconds SinceLaunch() const { return std::chrono::milliseconds(std::llround(realTime * 1000)); }
};

PerRun<ClockState> state;

}  // namespace

double Clock::Time(TimeBase base) { return base == TimeBase::Game ? state->gameTime : state->realTime; }

bool Clock::HasReached(double moment, TimeBase base) { return Time(base) >= moment - kTolerance; }

float Clock::Delta(TimeBase base) {
  if (base == TimeBase::Real) return state->realDelta;
  return state->inStep ? kStep : state->gameDelta;
}

long Clock::FrameCount() { return state->frames; }

float Clock::StepBlend() { return Clamp01(state->Unstepped() / kExactStep); }

float Clock::TimeScale() { return state->timeScale; }

void Clock::SetTimeScale(float scale) {
  // NaN and infinity leave the old scale in place; a negative one becomes 0, so game time cannot
  // run backwards.
  if (std::isfinite(scale)) state->timeScale = std::max(scale, 0.0f);
}

UtcTime Clock::UtcNow() { return state->launchedAt + state->SinceLaunch(); }

LocalTime Clock::LocalNow() { return LocalTime(UtcNow().time_since_epoch() + state->localOffset); }

void Clock::SetCalendar(UtcTime now, std::chrono::seconds localOffset) {
  // Counts back to the launch, so that UtcNow() gives `now` at this moment: 12:00:00 set after 90
  // s is stored as 11:58:30.
  state->launchedAt = now - state->SinceLaunch();
  state->localOffset = localOffset;
}

void Clock::BeginFrame(double realSeconds) {
  // A frame of 2 s moves real time by 2 s, but both deltas and game time count it as 0.5 s, the
  // latter scaled.
  const double counted = std::min(realSeconds, kMaxFrame);
  ++state->frames;
  state->realTime += realSeconds;
  state->realDelta = counted;
  state->gameTime += counted * state->timeScale;
  state->gameDelta = counted * state->timeScale;
}

bool Clock::BeginStep() {
  state->inStep = state->Unstepped() >= kExactStep - kTolerance;
  return state->inStep;
}

void Clock::EndStep() {
  ++state->steps;
  state->inStep = false;
}

void Clock::PassInBackground(double realSeconds) { state->realTime += realSeconds; }

}  // namespace engine
