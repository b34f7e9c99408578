#pragma once

#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/base/lifetime/ref.h"

namespace engine {

/// What every Event does, whatever its arguments.
class EventBase {
 protected:
  struct Handler;
  using Handlers = std::vector<std::shared_ptr<const Handler>>;

 public:
  /// One added handler. Cancelling is safe at any time, also once the event is gone.
  class Subscription {
   public:
    void Cancel();

   private:
    friend class EventBase;

    std::weak_ptr<Handlers> handlers_;
    std::weak_ptr<const Handler> handler_;
  };

  EventBase() = default;
  EventBase(const EventBase&) = delete;
  EventBase& operator=(const EventBase&) = delete;

  void Clear();
  std::size_t HandlerCount() const { return handlers_ ? handlers_->size() : 0; }

  static void ClearRunEvents();

 protected:
  using MethodId = std::array<std::uintptr_t, 2>;

  struct Handler {
    std::optional<Ref<const Tracked>> owner;
    MethodId method;
    std::function<void(const void* arguments)> call;
  };

  Subscription Append(Handler handler);
  void RemoveLast(const Tracked* owner, MethodId method);
  void CallAll(const void* arguments) const;
  void ClearAtEndOfEveryRun();

 private:
  std::shared_ptr<Handlers> handlers_;
};

using Subscription = EventBase::Subscription;

/// An ordered, synchronous event. A raise calls the handlers that were there when it began. A handler dies with its
/// owner, and one that throws is logged without keeping the others from running.
template <class... Args>
class Event : public EventBase {
 public:
  /// `handler` is a member function of `owner` or any callable. Added twice, it runs twice.
  template <class Owner, class Callable>
  Subscription Add(Owner* owner, Callable handler) {
    if constexpr (std::is_member_function_pointer_v<Callable>) {
      return Append({owner, std::bit_cast<MethodId>(handler),
                     Unpacking([owner, handler](const Args&... args) { (owner->*handler)(args...); })});
    } else {
      return Append({owner, {}, Unpacking(std::move(handler))});
    }
  }

  /// A handler without an owner stays until it is cancelled.
  template <std::invocable<const Args&...> Callable>
  Subscription Add(Callable handler) {
    return Append({std::nullopt, {}, Unpacking(std::move(handler))});
  }

  /// Takes away the occurrence that was added last, if there is one.
  template <class Method>
  void Remove(const Tracked* owner, Method method) {
    RemoveLast(owner, std::bit_cast<MethodId>(method));
  }

  void Raise(const Args&... args) const {
    const Packed packed(args...);
    CallAll(&packed);
  }

 private:
  using Packed = std::tuple<const Args&...>;

  template <class Callable>
  static auto Unpacking(Callable callable) {
    return [callable = std::move(callable)](const void* packed) mutable {
      std::apply(callable, *static_cast<const Packed*>(packed));
    };
  }
};

/// An event for static storage, which every run of the app finds empty.
template <class... Args>
class RunEvent : public Event<Args...> {
 public:
  RunEvent() { this->ClearAtEndOfEveryRun(); }
};

}  // namespace engine
