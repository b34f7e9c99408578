#pragma once

#include <concepts>
#include <functional>
#include <optional>

namespace engine {

/// Queues a clean-up for the end of this run of the app. The last one queued goes first.
void AtEndOfRun(std::function<void()> cleanUp);

/// Ends the run for everything static: every PerRun dies and every RunEvent loses its handlers.
void ForgetRun();

/// A static that lives for one run of the app: it is made on first use, and made anew in the next run.
///
///     static inline PerRun<int> lives{3};
///     --*lives;
template <class T>
class PerRun {
 public:
  PerRun() : make_([](std::optional<T>& value) { value.emplace(); }) {}

  template <std::convertible_to<T> Initial>
  explicit PerRun(Initial initial) : make_([initial](std::optional<T>& value) { value.emplace(initial); }) {}

  PerRun(const PerRun&) = delete;
  PerRun& operator=(const PerRun&) = delete;

  /// Whether this run has made it yet.
  bool Exists() const { return value_.has_value(); }

  T* operator->() { return &**this; }
  T& operator*() {
    if (!value_) [[unlikely]] {
      Make();
    }
    return *value_;  // NOLINT(bugprone-unchecked-optional-access): Make() has just filled it
  }

 private:
  [[gnu::noinline]] void Make() {
    make_(value_);
    AtEndOfRun([this] { value_.reset(); });
  }

  std::function<void(std::optional<T>&)> make_;
  std::optional<T> value_;
};

}  // namespace engine
