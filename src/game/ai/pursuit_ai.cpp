/*
 * Gives a pursuer its sound and its props' reaction. It mutters from the intro on; when an item is
 * collected, its props switch and the looping NPC sound stops.
 */
#include "game/ai/pursuit_ai.h"

#include "game/core/sound/sound_manager.h"
#include "game/level/levels_manager.h"

namespace game {
namespace {

const Registered<PursuitAI, PursuitAISpawned> registered;

}  // namespace

void PursuitAI::Describe(Schema<PursuitAI>& schema) {
  using Self = PursuitAI;
  schema.RequiredFields<&Self::startAnimation, &Self::startAnimationPosition, &Self::startPursuitPosition>();
  schema.Fields<&Self::startClip, &Self::reactionProps, &Self::obstructionMask, &Self::catchDistance>();
}

void PursuitAI::OnEnable() {
  WhileEnabled(LevelsManager::StartIntro, &PursuitAI::PlayStartSound);
  WhileEnabled(LevelsManager::PlayerCollectEvent, &PursuitAI::ItemSnatched);
}

// The clip is optional, as StartMuttering ignores an empty one.
void PursuitAI::PlayStartSound() { StartMuttering(startClip); }

void PursuitAI::ItemSnatched() {
  // Each prop is set to a fixed status, so a second collect event leaves the props as the first
  // did.
  ReactProps::Switch(reactionProps);
  SoundManager::Instance().StopNPCLoopingSound();
}

}  // namespace game
