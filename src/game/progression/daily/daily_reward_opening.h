#pragma once

#include "game/core/prelude.h"

namespace game {

/// At most once in 24 hours the menu opens with a cut-scene and the tap game; otherwise with the seasonal popup.
class DailyrewardOpening : public Component {
 public:
  static void Describe(Schema<DailyrewardOpening>& schema);

  static constexpr const char* kLastOpeningDateKey = "LastOpeningDate";
  static constexpr float kDelay = 3;  ///< Before the blocker, and again before the cut-scene.

  Ref<SceneObject> OpeningCutScene;
  Ref<SceneObject> blockerPanel;
  Ref<SceneObject> HideOtherPanel;

  void CheckDailyReward();

 private:
  void OnStart() override;
  void StartOpening();
  Routine Opening();
};

/// The cut-scene of the opening, which hands over to the tap game when it ends.
class OpeningCutScene : public Component {
 public:
  static void Describe(Schema<OpeningCutScene>& schema);

  Ref<SceneObject> MianmenuPanel;
  Ref<SceneObject> MiniGamePanel;
  Ref<SceneObject> Timeline;

  void OnCutSceneComplete();
};

}  // namespace game
