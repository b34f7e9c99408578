/*
 * Keeps an event's handlers in a shared list that is made by the first Append and called in order.
 * A Subscription points only weakly at the list and its handler, so it can outlive both. Handlers
 * of dead owners are skipped by CallAll and swept out by the next Append.
 */
#include "engine/base/lifetime/event.h"

#include <algorithm>

#include "engine/base/lifetime/event_count.h"

namespace engine {
namespace {

// Made on first use, so that static events of other files can register whatever the order of
// initialisation.
std::vector<EventBase*>& RunEvents() {
  static std::vector<EventBase*> events;
  return events;
}

}  // namespace

void Subscription::Cancel() {
  if (const auto handlers = handlers_.lock()) std::erase(*handlers, handler_.lock());
}

void EventBase::Clear() { handlers_.reset(); }

void EventBase::ClearRunEvents() {
  for (EventBase* event : RunEvents()) event->Clear();
}

std::size_t RunEventHandlerCount() {
  std::size_t count = 0;
  for (const EventBase* event : RunEvents()) count += event->HandlerCount();
  return count;
}

void EventBase::ClearAtEndOfEveryRun() { RunEvents().push_back(this); }

Subscription EventBase::Append(Handler handler) {
  if (!handlers_) handlers_ = std::make_shared<Handlers>();
  std::erase_if(*handlers_, [](const auto& old) { return old->owner && !*old->owner; });

  Subscription subscription;
  subscription.handlers_ = handlers_;
  subscription.handler_ = handlers_->emplace_back(std::make_shared<const Handler>(std::move(handler)));
  return subscription;
}

void EventBase::RemoveLast(const Tracked* owner, MethodId method) {
  if (!handlers_) return;
  const auto last = std::find_if(handlers_->rbegin(), handlers_->rend(), [&](const auto& handler) {
    return handler->method == method && handler->owner->Get() == owner;
  });
  // A reverse iterator's base() lies one past its element, hence the step: for a match at index 1,
  // last.base() is index 2 and next(last).base() index 1.
  if (last != handlers_->rend()) handlers_->erase(std::next(last).base());
}

void EventBase::CallAll(const void* arguments) const {
  if (!handlers_) return;
  // Runs over a copy, so a handler may add, cancel or clear meanwhile. One cancelled during the
  // raise is still called if its turn had yet to come.
  for (const auto& handler : Handlers(*handlers_)) {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): checked on the left
    if (handler->owner && !*handler->owner) continue;
    Guarded(handler->owner.value_or(nullptr), [&] { handler->call(arguments); });
  }
}

}  // namespace engine
