#pragma once

#include "engine/animation/clip.h"
#include "engine/audio/sound.h"
#include "game/core/prelude.h"

namespace game {

/// A prop that is shown or hidden when a character reacts.
struct ReactProps {
  static void Describe(Schema<ReactProps>& schema);
  static void Switch(const std::vector<ReactProps>& props);

  Ref<SceneObject> prop;
  bool status = true;
};

/// The victim of a prank, or someone who looks on: what it is busy with and how it takes it.
class TargetAI : public Component {
 public:
  static void Describe(Schema<TargetAI>& schema);

  std::vector<Ref<Clip>> taskAnimations;  ///< Played in a random order until it reacts.
  Ref<Clip> endReactionAnim;
  std::vector<Ref<Clip>> furtherAnimations;  ///< One after another, after the reaction.
  Ref<Sound> loopingClip;
  Ref<Sound> reactionClip;
  Ref<Transform> startPosition;
  Ref<Transform> reactPosition;
  std::vector<ReactProps> reactionProps;
  bool isTarget = true;       ///< If not, it reacts when the item is taken.
  bool mainCharacter = true;  ///< The level goes on when this target's reaction ends.

  // When the item of that task is taken, `pursueAI` takes its place.
  bool pursueAfter = false;
  int pursueTaskIndex = 0;
  Ref<SceneObject> pursueAI;

  bool PlayReaction() const { return playReaction_; }

  void TargetReached();
  void PlayStartSound();
  void PursuePlayerAfter();
  void VictoryStart();

 private:
  void OnEnable() override;

  bool playReaction_ = false;
};

/// Plays a busy character's humming now and then, if it has any.
void StartMuttering(Ref<Sound> sound);

}  // namespace game
