#pragma once

// What nearly every file of the game needs of the engine. It is precompiled.

#include "engine/base/clock.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/base/log.h"
#include "engine/base/math/random.h"
#include "engine/content/operations.h"
#include "engine/content/schema.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/tweens.h"

namespace game {

using namespace engine;

/// For an object that content may leave unset.
inline void SetActiveIfSet(Ref<SceneObject> object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace game
