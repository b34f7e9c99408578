#include "engine/scene/scheduler.h"

#include <algorithm>
#include <list>
#include <optional>
#include <utility>

#include "engine/base/lifetime/per_run.h"

namespace engine {
namespace {

/// When the routine or delayed call that is running was due, if it runs because its time came.
struct Due {
  TimeBase base;
  double moment;
};
std::optional<Due> running;

/// Runs a stretch of work as due at a moment, or as due whenever the work around it was, if there is none.
class DueScope {
 public:
  explicit DueScope(std::optional<Due> due) : outer_(running) {
    if (due) running = due;
  }
  ~DueScope() { running = outer_; }
  DueScope(const DueScope&) = delete;
  DueScope& operator=(const DueScope&) = delete;

 private:
  std::optional<Due> outer_;
};

/// Where a wait or delayed call begun now counts from: a frame that comes late to end a wait does not lengthen the
/// waits that follow it.
double StartOfWait(TimeBase base) {
  if (running && running->base == base) return std::min(running->moment, Clock::Time(base));
  return Clock::Time(base);
}

}  // namespace

Wait::Wait(float seconds, TimeBase base) : base_(base), moment_(StartOfWait(base) + seconds) {}

/// A started routine, with the routines that it is awaiting in turn.
struct RoutineTask {
  RoutineTask(Ref<const Tracked> owner, Routine routine) : owner(owner), root(std::move(routine)) {
    if (root.frame_) Push(root.frame_);
  }

  void Push(Routine::Frame frame) {
    frame.promise().task = this;
    stack.push_back(frame);
  }

  bool IsRunning() const { return !stopped && !stack.empty(); }

  bool IsDue(Wait::Resume point) const {
    if (wait->resume_ != point || (point == Wait::Resume::NextFrame && waitingSince == Clock::FrameCount()))
      return false;
    return (!wait->moment_ || Clock::HasReached(*wait->moment_, wait->base_)) &&
           (!wait->condition_ || wait->condition_());
  }

  /// Runs up to the next wait, if it is not waiting or its wait is over at this point of the frame.
  void Advance(Wait::Resume point) {
    executing = true;
    try {
      std::optional<Due> due;
      if (wait && IsDue(point)) {
        if (wait->moment_) due = Due{wait->base_, *wait->moment_};
        wait = nullptr;
      }
      const DueScope scope(due);
      while (!wait && IsRunning()) {
        stack.back().resume();
        if (stack.back().done()) stack.pop_back();
      }
      root.await_resume();
    } catch (const std::exception& error) {
      LogFailure(owner, error);
      stopped = true;
    }
    executing = false;
    if (!IsRunning()) Stop();
  }

  void Stop() {
    stopped = true;
    if (!executing) root = Routine();
  }

  Ref<const Tracked> owner;
  Routine root;
  std::vector<Routine::Frame> stack;
  const Wait* wait = nullptr;  ///< Lives in the suspended frame.
  long waitingSince = 0;
  bool executing = false;
  bool stopped = false;
};

namespace {

struct DelayedCall {
  Ref<const Tracked> owner;  ///< Emptied to cancel.
  std::string_view name;
  double moment;
  float interval;
  long askedInFrame;
  std::function<void()> call;

  bool Matches(const Tracked& wanted, std::string_view wantedName) const {
    return owner == &wanted && (wantedName.empty() || name == wantedName);
  }
};

PerRun<std::vector<std::shared_ptr<RoutineTask>>> tasks;
PerRun<std::list<DelayedCall>> calls;

}  // namespace

void Routine::await_suspend(Frame caller) const { caller.promise().task->Push(frame_); }

void Routine::await_resume() const {
  if (frame_ && frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

void Wait::await_suspend(Routine::Frame routine) const {
  routine.promise().task->wait = this;
  routine.promise().task->waitingSince = Clock::FrameCount();
}

bool RoutineHandle::IsRunning() const {
  const auto task = task_.lock();
  return task && task->IsRunning();
}

void RoutineHandle::Stop() const {
  if (const auto task = task_.lock()) task->Stop();
}

Wait RoutineHandle::operator co_await() const { return WhenAll(*this); }

Wait WhenAll(std::vector<RoutineHandle> routines) {
  return Wait([routines = std::move(routines)] { return std::ranges::none_of(routines, &RoutineHandle::IsRunning); });
}

RoutineHandle Scheduler::Start(Ref<const Tracked> owner, Routine routine, std::vector<RoutineHandle>& started) {
  const auto task = tasks->emplace_back(std::make_shared<RoutineTask>(owner, std::move(routine)));
  started.emplace_back(task);
  task->Advance(Wait::Resume::NextFrame);
  return RoutineHandle(task);
}

void Scheduler::ResumeRoutines(Wait::Resume point) {
  for (std::size_t i = 0, count = tasks->size(); i < count; ++i) {
    RoutineTask& task = *(*tasks)[i];
    if (task.IsRunning()) task.Advance(point);
  }
  std::erase_if(*tasks, [](const auto& task) { return !task->IsRunning(); });
}

void Scheduler::CallLater(Ref<const Tracked> owner, std::string_view name, float seconds, std::function<void()> call,
                          float interval) {
  calls->push_back(
      {owner, name, StartOfWait(TimeBase::Game) + seconds, interval, Clock::FrameCount(), std::move(call)});
}

void Scheduler::CancelCalls(const Tracked& owner, std::string_view name) {
  for (DelayedCall& call : *calls) {
    if (call.Matches(owner, name)) call.owner = nullptr;
  }
}

bool Scheduler::IsCallPending(const Tracked& owner, std::string_view name) {
  return std::ranges::any_of(*calls, [&](const DelayedCall& call) { return call.Matches(owner, name); });
}

void Scheduler::MakeDueCalls() {
  for (DelayedCall& call : *calls) {
    if (!call.owner || call.askedInFrame == Clock::FrameCount() || !Clock::HasReached(call.moment)) continue;
    const Ref<const Tracked> owner = call.interval > 0 ? call.owner : std::exchange(call.owner, nullptr);
    const DueScope scope(Due{TimeBase::Game, call.moment});
    call.moment += call.interval;
    Guarded(owner, call.call);
  }
  calls->remove_if([](const DelayedCall& call) { return !call.owner; });
}

}  // namespace engine
