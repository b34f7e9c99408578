#pragma once

#include "game/core/prelude.h"

namespace game {

/// Runs routines that must go on when the object that started them is hidden, or its scene is left.
class CoroutineManager : public Component {
 public:
  /// The registered runner; one is made if there is none.
  static CoroutineManager& Instance();

  RoutineHandle StartManagedCoroutine(Routine routine) { return StartRoutine(std::move(routine)); }

 private:
  void OnCreate() override;

  static inline PerRun<Ref<CoroutineManager>> _instance;
};

}  // namespace game
