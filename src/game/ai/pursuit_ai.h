#pragma once

#include "game/ai/target_ai.h"

namespace game {

/// An enemy that minds its own business until the task's item is taken, and then comes after the child.
class PursuitAI : public Component {
 public:
  static void Describe(Schema<PursuitAI>& schema);

  Ref<Clip> startAnimation;
  Ref<Transform> startAnimationPosition;
  Ref<Transform> startPursuitPosition;
  Ref<Sound> startClip;
  std::vector<ReactProps> reactionProps;
  LayerMask obstructionMask;  ///< These two are kept for the content; nothing reads them.
  float catchDistance = 0.5f;

  void PlayStartSound();
  void ItemSnatched();

 private:
  void OnEnable() override;
};

/// Marks a pursuer that stands in for a smashed one.
class PursuitAISpawned : public Component {
 public:
  Ref<Transform> startPursuitPosition;
};

}  // namespace game
