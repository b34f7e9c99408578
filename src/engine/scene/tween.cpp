/*
 * Plays values over time by asking a tween to show itself at a given moment. The list of playing
 * tweens owns their state, while handles watch it through weak pointers and do nothing once it is
 * dead. The frame loop drives the free tweens by Seek, which picks the cycle, eases the time and
 * then calls the setter or seeks the members of a sequence. A tween put into a sequence leaves the
 * list and moves with that sequence's time instead of the clock.
 */
#include "engine/scene/tween.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/base/lifetime/per_run.h"
#include "engine/scene/frame_loop.h"

namespace engine {
namespace {

// Any negative time means not begun, which differs from 0: at 0 a tween without delay has begun.
constexpr double kBeforeStart = -1;
constexpr double kTolerance = 1e-5;

}  // namespace

/// A tween is a function of its time, so playing, completing, rewinding and nesting are all one Seek.
struct TweenState {
  struct Member {
    double start;
    std::shared_ptr<TweenState> tween;
  };

  Ref<const Tracked> target;
  double cycleLength = 0;
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::Linear;
  Curve curve;
  TimeBase timeBase = TimeBase::Game;
  std::function<void()> onStart, onUpdate, onComplete;

  Tween::Getter get;  ///< A sequence has members instead.
  Tween::Setter set;
  std::optional<Vec4> start;
  Vec4 end;
  std::vector<Member> members;  ///< In order of their starts.
  double lastAppended = 0;

  double time = 0;
  double shownTime = kBeforeStart;  ///< Within the cycle.
  long cycle = 0;
  bool begun = false;
  bool complete = false;
  bool paused = false;
  bool keepAlive = false;
  bool killed = false;
  TweenState* sequence = nullptr;

  ~TweenState() {
    // A handle or the playing list may still hold a member, whose `sequence` is about to dangle.
    // IsAlive tests `killed` first and so does not follow it.
    for (const Member& member : members) member.tween->killed = true;
  }

  bool IsAlive() const { return !killed && target && (!sequence || sequence->IsAlive()); }
  bool IsEndless() const { return loops < 0; }
  // The delay counts once, not per loop: 0.5 + 2 * 3 gives 6.5 seconds. An endless tween counts
  // one cycle.
  double Length() const { return delay + cycleLength * std::max(loops, 1); }

  void Notify(const std::function<void()>& callback) const {
    if (callback && IsAlive()) Guarded(target, callback);
  }

  void Seek(double to) {
    const bool atEnd = !IsEndless() && to >= Length() - kTolerance;
    // A complete tween is not completed again, so onComplete stays quiet until something has
    // sought back.
    if (!IsAlive() || (atEnd && complete)) return;
    const bool forwards = to >= time;
    time = atEnd ? Length() : std::max(to, 0.0);
    complete = atEnd;
    if (to < delay - kTolerance) {
      if (std::exchange(begun, false)) Show(kBeforeStart);
      cycle = 0;
      return;
    }
    if (!std::exchange(begun, true)) {
      if (forwards) Notify(onStart);
      // onStart may have killed the tween or its target, hence the second check. The start is read
      // once and kept, so replays begin from the same value.
      if (get && !start && IsAlive()) start = get();
    }
    ShowCycles(atEnd);
    if (forwards) Notify(onUpdate);
    if (atEnd) Notify(onComplete);
  }

  /// Passes through the end of every cycle on the way, so that a sequence misses none of its callbacks.
  void ShowCycles(bool atEnd) {
    const double played = std::max(time - delay, 0.0);
    // The end belongs to the last cycle: three loops of 2 seconds end at 6, where 6 / 2 would name
    // a fourth. A cycle of no length stays at 0 rather than divide by it.
    const long wanted = atEnd ? loops - 1 : cycleLength > 0 ? static_cast<long>(played / cycleLength) : 0;
    // With cycles of 0.5, a step from 0.4 to 1.3 finishes cycles 0 and 1 and then shows 0.3
    // seconds of cycle 2. Seeking back lowers `cycle` at once.
    for (cycle = std::min(cycle, wanted); cycle < wanted; ++cycle) {
      ShowInCycle(cycleLength);
      // Takes the members back to unbegun, or they would stay complete and miss the next cycle's
      // callbacks. Yoyo turns round from where it is.
      if (loopType == LoopType::Restart) Show(kBeforeStart);
    }
    ShowInCycle(atEnd ? cycleLength : played - cycle * cycleLength);
  }

  void ShowInCycle(double at) { Show(loopType == LoopType::Yoyo && cycle % 2 == 1 ? cycleLength - at : at); }

  void Show(double at) {
    if (!IsAlive()) return;
    const bool forwards = at >= std::exchange(shownTime, at);
    const float t = at < 0 ? 0 : at >= cycleLength ? 1 : at / cycleLength;
    const float progress = curve.IsEmpty() ? Eased(ease, t) : curve.Evaluate(t);
    if (set) return set(start.value_or(end), end, progress);

    // Negative times pass unchanged, since easing would make them 0 and a member starting there
    // would not be rewound.
    const double eased = at < 0 || (ease == Ease::Linear && curve.IsEmpty()) ? at : progress * cycleLength;
    for (std::size_t i = 0; i < members.size(); ++i) {
      // Going backwards, the earliest member comes last, so its start value wins where several
      // change the same thing. The copy keeps the member's tween in being if a callback changes
      // the list.
      const Member member = members[forwards ? i : members.size() - 1 - i];
      member.tween->Seek(eased - member.start);
    }
  }

  /// Seeks on behalf of the frame loop or the game, rather than of a sequence.
  void Drive(double to) {
    try {
      Seek(to);
    } catch (const std::exception& error) {
      LogFailure(target, error);
      killed = true;
    }
    // Checked after the callbacks, so an onComplete that restarts the tween keeps it alive.
    killed |= complete && !keepAlive && !sequence;
  }

  void Complete() {
    if (!IsEndless()) Drive(Length());
  }

  void Rewind() {
    paused = true;
    Drive(kBeforeStart);
  }
};

namespace {

struct Tweens {
  std::vector<std::shared_ptr<TweenState>> playing;

  Tweens() {
    FrameLoop::On(Phase::Tweens, [this](float) { Advance(); });
  }

  void Advance() {
    // NOLINTNEXTLINE(modernize-loop-convert): tweens started on the way join the list and wait for the next frame.
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
      // A reference to the state stays valid when a new tween makes the list grow; one to its
      // pointer would not.
      TweenState& tween = *playing[i];
      const float dt = Clock::Delta(tween.timeBase);
      if (dt > 0 && !tween.paused && !tween.sequence) tween.Drive(tween.time + dt);
    }
    std::erase_if(playing, [](const auto& tween) { return tween->sequence || !tween->IsAlive(); });
  }

  void ForTarget(Ref<const Tracked> target, const std::function<void(TweenState&)>& change) {
    // NOLINTNEXTLINE(modernize-loop-convert): tweens started on the way join the list and wait for the next frame.
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
      TweenState& tween = *playing[i];
      // Members are passed over, so a sequence is reached through its own target and not through
      // those of its members.
      if (!tween.sequence && tween.IsAlive() && tween.target == target) change(tween);
    }
  }
};

PerRun<Tweens> tweens;

}  // namespace

template <class Change>
Tween Tween::Changed(Change change) const {
  if (const auto state = state_.lock(); state && state->IsAlive()) change(*state);
  return *this;
}

Tween::Tween(Ref<const Tracked> target) : state_(tweens->playing.emplace_back(std::make_shared<TweenState>())) {
  state_.lock()->target = *target;
}

Tween::Tween(Ref<const Tracked> target, Getter get, Setter set, Vec4 end, float seconds) : Tween(target) {
  TweenState& state = *state_.lock();
  state.get = std::move(get);
  state.set = std::move(set);
  state.end = end;
  state.cycleLength = seconds > 0 ? seconds : 0;
  state.ease = Ease::OutQuad;
}

Tween Tween::WithEase(Ease ease) const {
  return Changed([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::WithEase(Curve curve) const {
  return Changed([&](TweenState& state) { state.curve = std::move(curve); });
}

Tween Tween::Delay(float seconds) const {
  return Changed([&](TweenState& state) { state.delay = seconds > 0 ? seconds : 0; });
}

Tween Tween::Loops(int count, LoopType type) const {
  return Changed([&](TweenState& state) {
    state.loops = count == 0 ? 1 : count;
    state.loopType = type;
  });
}

Tween Tween::InRealTime() const {
  return Changed([](TweenState& state) { state.timeBase = TimeBase::Real; });
}

Tween Tween::From(Vec4 start) const {
  return Changed([&](TweenState& state) {
    state.start = start;
    // Shown already now, so the target does not sit at its own value through the delay.
    state.Show(kBeforeStart);
  });
}

Tween Tween::KeepAlive() const {
  return Changed([](TweenState& state) { state.keepAlive = true; });
}

Tween Tween::OnStart(std::function<void()> callback) const {
  return Changed([&](TweenState& state) { state.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  return Changed([&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  return Changed([&](TweenState& state) { state.onComplete = std::move(callback); });
}

bool Tween::IsAlive() const { return !state_.expired() && state_.lock()->IsAlive(); }

bool Tween::IsPlaying() const { return IsAlive() && !state_.lock()->paused && !state_.lock()->complete; }

float Tween::Duration() const { return IsAlive() ? state_.lock()->Length() : 0; }

void Tween::Play() const {
  Changed([](TweenState& state) { state.paused = false; });
}

void Tween::Pause() const {
  Changed([](TweenState& state) { state.paused = true; });
}

void Tween::Rewind() const { Changed(std::mem_fn(&TweenState::Rewind)); }

void Tween::Restart() const {
  Rewind();
  Play();
}

void Tween::Complete() const { Changed(std::mem_fn(&TweenState::Complete)); }

void Tween::Kill() const {
  Changed([](TweenState& state) { state.killed = true; });
}

void Tween::KillAll(Ref<const Tracked> target) {
  tweens->ForTarget(target, [](TweenState& state) { state.killed = true; });
}

void Tween::CompleteAll(Ref<const Tracked> target) { tweens->ForTarget(target, &TweenState::Complete); }

void Tween::RewindAll(Ref<const Tracked> target) { tweens->ForTarget(target, &TweenState::Rewind); }

Sequence Sequence::Insert(double at, const Tween& tween) const {
  const auto member = tween.state_.lock();
  if (!member || member->sequence) return *this;
  Changed([&](TweenState& state) {
    member->sequence = &state;
    member->loops = std::max(member->loops, 1);
    state.members.insert(std::ranges::upper_bound(state.members, at, {}, &TweenState::Member::start), {at, member});
    state.cycleLength = std::max(state.cycleLength, at + member->Length());
  });
  return *this;
}

// The empty interval only moves the joining point to the end: after tweens of 1 and 3 seconds side
// by side, the next starts at 3.
Sequence Sequence::Append(const Tween& tween) const { return AppendInterval(0).Join(tween); }

Sequence Sequence::AppendInterval(float seconds) const {
  // `lastAppended` takes the old end, where the interval starts: at length 2, adding 0.5 leaves 2
  // and 2.5. A Join then runs beside the interval, an Append after it.
  Changed(
      [&](TweenState& state) { state.lastAppended = std::exchange(state.cycleLength, state.cycleLength + seconds); });
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  return Append(Callback(std::move(callback)));
}

Sequence Sequence::Join(const Tween& tween) const {
  Changed([&](TweenState& state) { Insert(state.lastAppended, tween); });
  return *this;
}

Sequence Sequence::Prepend(const Tween& tween) const {
  // The sliver of a gap puts it ahead of those that started at once, even if it takes no time.
  return PrependInterval(tween.Duration() + kTolerance / 10).Insert(0, tween);
}

Sequence Sequence::PrependInterval(float seconds) const {
  Changed([&](TweenState& state) {
    for (TweenState::Member& member : state.members) member.start += seconds;
    state.lastAppended += seconds;
    state.cycleLength += seconds;
  });
  return *this;
}

Sequence Sequence::PrependCallback(std::function<void()> callback) const {
  return Prepend(Callback(std::move(callback)));
}

Tween Sequence::Callback(std::function<void()> callback) const {
  // An empty sequence has no length, so it completes as soon as it is reached. A dead sequence
  // gives an empty handle, which Insert ignores.
  return IsAlive() ? Sequence(state_.lock()->target).OnComplete(std::move(callback)) : Tween();
}

}  // namespace engine
