/*
 * Keeps one runner: Instance creates it on demand, and OnCreate registers the first, destroys any
 * other and carries the registered one across scene loads.
 */
#include "game/core/coroutine_manager.h"

namespace game {
namespace {

const Registered<CoroutineManager> registered;

}  // namespace

CoroutineManager& CoroutineManager::Instance() {
  if (!*_instance) SceneObject::Create("CoroutineManager")->AddComponent<CoroutineManager>();
  return **_instance;
}

void CoroutineManager::OnCreate() {
  if (*_instance && _instance->Get() != this) return Object().Destroy();
  *_instance = this;
  Object().KeepAcrossLoads();
}

}  // namespace game
