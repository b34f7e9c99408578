#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

/// Tells whether one particular Tracked thing still exists.
class Lifeline {
 public:
  bool IsAlive() const { return slot_ != 0 && generations_[slot_] == generation_; }

 private:
  friend class Tracked;

  /// A slot's generation grows when its tenant dies. Slot 0 is never let.
  static inline std::vector<std::uint32_t> generations_;

  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

/// Anything that a Ref can point at. Main thread only. A copy is a new thing, to which no Ref points yet.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked();

  Lifeline Life() const { return life_; }

  /// How the log names it.
  virtual std::string DebugName() const;

 private:
  Lifeline life_;
};

class EmptyRefError : public std::logic_error {
 public:
  using logic_error::logic_error;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A checked handle. It owns nothing, is empty once its target is destroyed, and throws if it is used when empty.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), life_(target ? target->Life() : Lifeline()) {}
  Ref(T& target) : Ref(&target) {}

  /// For an interface, or any other piece of a Tracked thing.
  Ref(T* piece, Lifeline life) : target_(piece), life_(piece ? life : Lifeline()) {}

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : Ref(other.Get(), other.Life()) {}

  explicit operator bool() const { return life_.IsAlive(); }

  /// Null when empty. Do not keep the pointer beyond the call.
  T* Get() const { return life_.IsAlive() ? target_ : nullptr; }
  Lifeline Life() const { return life_; }

  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!life_.IsAlive()) ThrowEmptyRef(typeid(T*));
    return *target_;
  }

  /// Empty unless the target is a U.
  template <class U>
  Ref<U> As() const {
    return {dynamic_cast<U*>(Get()), life_};
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target_ = nullptr;
  Lifeline life_;
};

void LogFailure(Ref<const Tracked> culprit, const std::exception& error);

/// Runs a callback. What it throws is logged as an error that names `owner`, and goes no further.
template <class Callback>
void Guarded(Ref<const Tracked> owner, Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    LogFailure(owner, error);
  }
}

}  // namespace engine
