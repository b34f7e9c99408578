/*
 * Decides when a character reacts and when it leaves the scene. An onlooker reacts to a collected
 * item, and a target to TargetReached. A target also mutters from the intro on, can be replaced by
 * its pursuer and is hidden when the victory starts. The reaction switches props, plays a clip
 * once and leaves a flag that PlayReaction reports.
 */
#include "game/ai/target_ai.h"

#include "game/core/sound/sound_manager.h"
#include "game/level/level_controller.h"
#include "game/level/levels_manager.h"

namespace game {
namespace {

constexpr float kMutterInterval = 10;

const Registered<TargetAI> registered;

}  // namespace

void StartMuttering(Ref<Sound> sound) {
  if (sound) SoundManager::Instance().PlayNPCSound(sound, true, kMutterInterval);
}

void ReactProps::Describe(Schema<ReactProps>& schema) {
  schema.RequiredFields<&ReactProps::prop>();
  schema.Fields<&ReactProps::status>();
  schema.Shorthand<&ReactProps::prop>();
}

void ReactProps::Switch(const std::vector<ReactProps>& props) {
  // The status is written and not toggled: a prop with status false ends up hidden whether or not
  // it was shown before.
  for (const ReactProps& each : props) each.prop->SetActive(each.status);
}

void TargetAI::Describe(Schema<TargetAI>& schema) {
  using Self = TargetAI;
  schema.RequiredFields<&Self::taskAnimations, &Self::endReactionAnim, &Self::startPosition, &Self::reactPosition>();
  schema.Fields<&Self::furtherAnimations, &Self::loopingClip, &Self::reactionClip, &Self::reactionProps,
                &Self::isTarget, &Self::mainCharacter, &Self::pursueAfter, &Self::pursueTaskIndex, &Self::pursueAI>();
}

void TargetAI::OnEnable() {
  // The role is read on enabling, so a change of isTarget has no effect on the subscriptions until
  // the next time. An onlooker returns here and gets none of those below.
  if (!isTarget) return WhileEnabled(LevelsManager::PlayerCollectEvent, &TargetAI::TargetReached);
  WhileEnabled(LevelsManager::TargetReached, &TargetAI::TargetReached);
  WhileEnabled(LevelsManager::PlayerCollectEvent, &TargetAI::PursuePlayerAfter);
  WhileEnabled(LevelsManager::StartIntro, &TargetAI::PlayStartSound);
  WhileEnabled(LevelsManager::VictoryStart, &TargetAI::VictoryStart);
}

void TargetAI::TargetReached() {
  // A task with a cut-scene skips the whole reaction: props, flag and sound stay as they were.
  if (LevelsManager::Instance().curLevel->CurTaskObj().hasCutScene) return;
  ReactProps::Switch(reactionProps);
  // This class does not set it back, so PlayReaction stays true after the first reaction.
  playReaction_ = true;
  if (reactionClip) SoundManager::Instance().PlayNPCSound(reactionClip, false, 0);
}

void TargetAI::PlayStartSound() { StartMuttering(loopingClip); }

void TargetAI::PursuePlayerAfter() {
  // With pursueTaskIndex at 2, an item collected while task 0 or 1 is current leaves the character
  // in place. Where pursueAfter is on, pursueAI has to be set too, although the schema does not
  // require it.
  if (!pursueAfter || LevelsManager::Instance().curLevel->CurTaskNum() != pursueTaskIndex) return;
  // The pose is handed over before the swap, so the pursuer appears exactly where this character
  // stood.
  pursueAI->SetPose(Object().Position(), Object().Rotation());
  Object().SetActive(false);
  pursueAI->SetActive(true);
}

void TargetAI::VictoryStart() { Object().SetActive(false); }

}  // namespace game
