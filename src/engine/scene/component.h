#pragma once

#include "engine/base/lifetime/event.h"
#include "engine/base/text/names.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scheduler.h"

namespace engine {

template <class T>
class Schema;

/// A piece of behaviour on a scene object. Its life: created when the object is first active, enabled, started once
/// before its first frame or step, disabled, destroyed.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  ~Component() override;

  /// Tells it from others of its type on the same object, where content wrote `Type#label`.
  std::string label;

  SceneObject& Object() const { return *object_; }

  /// "PatrolPoints on GamePlay/Level/Brumley".
  std::string DebugName() const override;

  /// Its own switch, and whether that is on and its object active.
  bool IsEnabled() const { return enabled_; }
  bool IsActiveAndEnabled() const { return running_; }
  void SetEnabled(bool enabled);

  /// Takes this component off its object at the end of the frame.
  void Remove();

  template <class T>
  Ref<T> GetComponent() const {
    return object_->GetComponent<T>();
  }

  /// The routine runs at once up to its first wait. It ends when the object is hidden or destroyed, but not when the
  /// component is only disabled. On a hidden object it does not start.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Calls a member function after `seconds` of game time, and then every `interval` if one is given. The call is
  /// made even if the object has been hidden meanwhile.
  template <auto Method>
  void CallLater(float seconds, float interval = 0) {
    Scheduler::CallLater(this, MemberName<Method>(), seconds, Bound(Method), interval);
  }
  template <auto Method>
  void CancelCall() {
    Scheduler::CancelCalls(*this, MemberName<Method>());
  }
  template <auto Method>
  bool IsCallPending() const {
    return Scheduler::IsCallPending(*this, MemberName<Method>());
  }
  void CallLater(float seconds, std::function<void()> call) {
    Scheduler::CallLater(this, {}, seconds, std::move(call));
  }
  void CancelAllCalls() { Scheduler::CancelCalls(*this, {}); }

 protected:
  /// Adds a handler, a member function or any callable, that is removed when this component is disabled.
  template <class Self, class Result, class... Parameters, class... Args>
  void WhileEnabled(Event<Args...>& event, Result (Self::*method)(Parameters...)) {
    subscriptions_.push_back(event.Add(static_cast<Self*>(this), method));
  }
  template <class... Args>
  void WhileEnabled(Event<Args...>& event, std::type_identity_t<std::function<void(const Args&...)>> handler) {
    subscriptions_.push_back(event.Add(this, std::move(handler)));
  }

 private:
  friend class SceneObject;
  friend class FrameLoop;

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // A component that does not override one of these is not called again.
  virtual void OnStep(float) { wantsSteps_ = false; }
  virtual void OnFrame(float) { wantsFrames_ = false; }
  virtual void OnLateFrame(float) { wantsLateFrames_ = false; }

  template <class Self, class Result>
  std::function<void()> Bound(Result (Self::*method)()) {
    return [self = static_cast<Self*>(this), method] { (self->*method)(); };
  }

  void Create();
  void Sync();
  void Finish();

  SceneObject* object_ = nullptr;
  std::vector<Subscription> subscriptions_;
  std::vector<RoutineHandle> routines_;
  unsigned enabling_ = 0;  ///< Grows at each enabling and disabling, which outdates the frame loop's entries.
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool finished_ = false;
  bool wantsSteps_ = true;
  bool wantsFrames_ = true;
  bool wantsLateFrames_ = true;
};

}  // namespace engine
