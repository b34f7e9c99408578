#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/clock.h"

/// Routines: coroutines that a component starts and the frame loop resumes.
///
///     Routine Door::OpenBriefly() {
///       co_await Swing(90);  // Another routine.
///       co_await Seconds(2);
///       co_await Until([this] { return isClear; });
///     }
///
/// Take parameters by value, and never make a capturing lambda a routine: its captures die at the first wait.
namespace engine {

struct RoutineTask;

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineTask* task = nullptr;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };
  using Frame = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  // Awaiting a routine runs it as a piece of the one that waits.
  bool await_ready() const { return !frame_; }
  void await_suspend(Frame caller) const;
  void await_resume() const;

 private:
  friend struct RoutineTask;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

/// Something to `co_await`. Only a condition that holds already lets a routine go on without waiting.
class [[nodiscard]] Wait {
 public:
  enum class Resume { NextFrame, EndOfFrame, AfterStep };

  explicit Wait(Resume resume = Resume::NextFrame) : resume_(resume) {}
  /// Counts from when the wait or delayed call that the running work woke from was due, if it woke from one in the same
  /// time base, and else from now: a chain of waits lasts as long as its waits, however late the frames that end them.
  Wait(float seconds, TimeBase base);
  explicit Wait(std::function<bool()> condition) : condition_(std::move(condition)) {}

  bool await_ready() const { return condition_ && condition_(); }
  void await_suspend(Routine::Frame routine) const;
  void await_resume() const {}

 private:
  friend struct RoutineTask;

  Resume resume_ = Resume::NextFrame;
  TimeBase base_ = TimeBase::Real;
  std::optional<double> moment_;
  std::function<bool()> condition_;
};

inline Wait NextFrame() { return Wait(); }
inline Wait EndOfFrame() { return Wait(Wait::Resume::EndOfFrame); }
inline Wait AfterStep() { return Wait(Wait::Resume::AfterStep); }
inline Wait Seconds(float seconds) { return {seconds, TimeBase::Game}; }
inline Wait RealSeconds(float seconds) { return {seconds, TimeBase::Real}; }

/// The condition is asked once a frame.
template <class Condition>
Wait Until(Condition condition) {
  static_assert(std::is_trivially_destructible_v<Condition>,
                "g++ 12 destroys a lambda inside co_await twice: capture strings and the like by reference");
  return Wait(std::function<bool()>(condition));
}

/// A routine that has been started. Awaiting it waits until it has ended, however that comes about.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

  bool IsRunning() const;

  /// A routine that stops itself runs on to its next wait.
  void Stop() const;

  Wait operator co_await() const;

 private:
  std::weak_ptr<RoutineTask> task_;
};

/// Waits until all of several started routines have ended.
Wait WhenAll(std::vector<RoutineHandle> routines);

template <std::same_as<RoutineHandle>... More>
Wait WhenAll(const RoutineHandle& first, const More&... more) {
  return WhenAll(std::vector<RoutineHandle>{first, more...});
}

}  // namespace engine
