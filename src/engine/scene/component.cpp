/*
 * Takes a component through its life and calls its callbacks at each change. SetEnabled and Finish
 * set a flag and let Sync work out whether the component should run; Sync alone changes `running_`
 * and enlists it with the frame loop. Remove puts its work off until the frame's destruction.
 */
#include "engine/scene/component.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/scene/frame_loop.h"

namespace engine {

Component::~Component() { StopAllRoutines(); }

std::string Component::DebugName() const {
  return object_ ? fmt::format("{} on {}", Tracked::DebugName(), object_->DebugName()) : Tracked::DebugName();
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (created_) Sync();
}

void Component::Remove() {
  // The reference is empty if the component has gone by then, as after a second Remove in the same
  // frame.
  FrameLoop::AtDestruction([self = Ref(this)] {
    if (!self) return;
    self->Finish();
    auto& components = self->object_->components_;
    const auto place = std::ranges::find(components, self.Get(), &std::unique_ptr<Component>::get);
    // Held here so that the list has already dropped the component when its destructor runs.
    const std::unique_ptr<Component> removed = std::move(*place);
    components.erase(place);
  });
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object_->IsActive()) {
    Log::Warning("{}: a routine cannot start on a hidden object", DebugName());
    return {};
  }
  std::erase_if(routines_, [](const RoutineHandle& old) { return !old.IsRunning(); });
  return Scheduler::Start(this, std::move(routine), routines_);
}

void Component::StopAllRoutines() {
  for (const RoutineHandle& routine : std::exchange(routines_, {})) routine.Stop();
}

void Component::Create() {
  if (!std::exchange(created_, true)) Guarded(this, [&] { OnCreate(); });
}

void Component::Sync() {
  if (!object_->active_) StopAllRoutines();
  const bool run = created_ && enabled_ && !finished_ && object_->active_;
  if (run != running_) {
    running_ = run;
    // Raised before Enlist, which copies it. Enabling, disabling and enabling again gives 1, 2, 3,
    // so the entry made at 1 stays void.
    ++enabling_;
    if (run) {
      FrameLoop::Enlist(*this);
      Guarded(this, [&] { OnEnable(); });
    } else {
      Guarded(this, [&] { OnDisable(); });
    }
    // Checked after either callback: OnEnable may hide its object and then subscribe.
    if (!running_) {
      for (Subscription& subscription : std::exchange(subscriptions_, {})) subscription.Cancel();
    }
  }
  if (object_->waking_ && object_->dying_) finished_ = true;
}

void Component::Finish() {
  // Set before Sync, which then finds that the component may not run and disables it ahead of
  // OnDestroy.
  if (std::exchange(finished_, true)) return;
  Sync();
  if (created_) Guarded(this, [&] { OnDestroy(); });
}

}  // namespace engine
