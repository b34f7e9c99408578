/*
 * Looks up the line that fits a character's or the child's state and hands its clip to
 * SoundManager. Init has to run before a grown-up can speak, since it fills the list that
 * PlayNPCVoiceOver searches; the child's lines come from the playerVoices reference instead.
 */
#include "game/core/sound/voice_over_manager.h"

#include <algorithm>

#include "game/core/sound/sound_manager.h"

namespace game {
namespace {

const Registered<VoiceoverContainer, PlayerVoiceContainer, VoiceOverManager> registered;

}  // namespace

void VoiceoverContainer::Describe(Schema<VoiceoverContainer>& schema) {
  schema.RequiredFields<&VoiceoverContainer::character, &VoiceoverContainer::voices>();
}

void PlayerVoiceContainer::Describe(Schema<PlayerVoiceContainer>& schema) {
  schema.Fields<&PlayerVoiceContainer::playerVoices>();
}

void VoiceOverManager::Describe(Schema<VoiceOverManager>& schema) {
  schema.RequiredFields<&VoiceOverManager::characterList, &VoiceOverManager::playerVoices>();
}

void VoiceOverManager::Init() {
  // Emptied first, so that a second call does not leave each container in the list twice.
  characterVoices_.clear();
  for (const AICharacters character : characterList)
    characterVoices_.push_back(Content::Load<VoiceoverContainer>(fmt::format("AI/VoiceOvers/{}", character)));
}

void VoiceOverManager::PlayNPCVoiceOver(AICharacters characterType, AIStates stateType) const {
  for (const Ref<VoiceoverContainer>& container : characterVoices_) {
    if (container->character != characterType) continue;
    for (const Voiceovers& line : container->voices) {
      // The search goes on after a match, so two lines for one state are both handed over, in
      // order.
      if (line.state == stateType) SoundManager::Instance().PlayNPCSound(line.stateAudio, false, 3);
    }
  }
}

void VoiceOverManager::PlayPlayerVoiceOver(PlayerStates stateType) const {
  const auto line = std::ranges::find(playerVoices->playerVoices, stateType, &PlayerVoices::state);
  // Only the first line for the state counts, and a state without one stays silent.
  if (line != playerVoices->playerVoices.end()) SoundManager::Instance().PlaySoundEffect(line->stateAudio);
}

}  // namespace game
