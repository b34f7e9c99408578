#pragma once

#include "engine/animation/timeline_player.h"
#include "game/core/prelude.h"
#include "game/level/cutscenes/references.h"

namespace game {

class EnvInteractableProps;
class LevelController;

/// Shows it, starts it, and hushes whoever was muttering.
void PlayCutScene(TimelinePlayer& player);

/// Binds the timeline beside it to the registry's objects, the first time that it is shown.
class TimelineLoadReference : public Component {
 public:
  static void Describe(Schema<TimelineLoadReference>& schema);

  std::vector<ReferenceNames> allReferences;

  void BindTimelineTracks(TimelinePlayer& player) const;
  static void MuteTimelineAudioTracks(TimelinePlayer& player) { player.SetAudioMuted(true); }

 private:
  void OnStart() override;
};

/// What a cut-scene's signals call to move the level on.
class TimeLineJump : public Component {
 public:
  static void Describe(Schema<TimeLineJump>& schema);

  Ref<LevelController> level;

  Ref<TimelinePlayer> playable() const;

  void OnReactionComplete();
  void OnIntroComplete();
  void OnLevelFail();
  void OnVictoryComplete();
  void OnCraftCutSceneComplete();
  void DisableMaryGoRound();
  void DisableInteractableProps();

 private:
  void OnStart() override;

  Ref<EnvInteractableProps> merryGoRound_;
};

}  // namespace game
