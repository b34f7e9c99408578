#pragma once

#include "game/core/prelude.h"

namespace game {

/// The base of the managers: one live component of class T, reached from anywhere. A manager with fields of its own
/// says `schema.Extends<GenericSingleton>()`.
template <class T>
class GenericSingleton : public Component {
 public:
  static void Describe(Schema<GenericSingleton>& schema) { schema.template Fields<&GenericSingleton::isDontDestroy>(); }

  bool isDontDestroy = true;  ///< Whether it outlives its scene.

  /// The registered manager, else an active one in the loaded scenes, else a new one without any content.
  static T& Instance() {
    if (!Existing()) *instance_ = SceneObject::Create(TypeName(typeid(T)))->template AddComponent<T>();
    return **instance_;
  }

  /// The same, but empty where Instance would have to make one.
  static Ref<T> Existing() {
    if (!*instance_) *instance_ = FindComponent<T>();
    return *instance_;
  }

 protected:
  /// An override calls this first, and goes on only if IsRegistered.
  void OnCreate() override {
    if (*instance_ && !IsRegistered()) return Object().Destroy();
    *instance_ = static_cast<T*>(this);
    if (isDontDestroy) Object().KeepAcrossLoads();
  }

  bool IsRegistered() const { return instance_->Get() == this; }

 private:
  static inline PerRun<Ref<T>> instance_;
};

}  // namespace game
