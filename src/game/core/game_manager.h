#pragma once

#include "game/core/generic_singleton.h"
#include "game/core/prelude.h"

namespace game {

/// Reloads the gameplay scene, and starts the level load each time that scene has arrived.
class GameManager : public GenericSingleton<GameManager> {
 public:
  static constexpr int kFrameRate = 60;

  /// The level that is loaded is the saved one, whatever the number.
  void ReloadScene(int currentLevel);

 private:
  void OnCreate() override;
  void OnEnable() override;

  void OnSceneLoaded(const std::string& scene, LoadMode mode);
  Routine LoadGameplaySceneRoutine();
};

/// Marks for a scene's own objects, without any behaviour.
class SceneController : public Component {};
class SceneSettings : public Component {};

}  // namespace game
