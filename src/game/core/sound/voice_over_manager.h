#pragma once

#include "engine/audio/sound.h"
#include "game/ai/ai_types.h"
#include "game/core/prelude.h"
#include "game/player/player_states.h"

namespace game {

/// What is said in one state.
template <class State>
struct VoiceLine {
  static void Describe(Schema<VoiceLine>& schema) {
    schema.template RequiredFields<&VoiceLine::state, &VoiceLine::stateAudio>();
  }

  State state{};
  Ref<Sound> stateAudio;
};

using Voiceovers = VoiceLine<AIStates>;
using PlayerVoices = VoiceLine<PlayerStates>;

/// The lines of one grown-up.
class VoiceoverContainer : public Asset {
 public:
  static void Describe(Schema<VoiceoverContainer>& schema);

  AICharacters character = AICharacters::Grumba;
  std::vector<Voiceovers> voices;
};

/// The lines of the child.
class PlayerVoiceContainer : public Asset {
 public:
  static void Describe(Schema<PlayerVoiceContainer>& schema);

  std::vector<PlayerVoices> playerVoices;
};

/// Plays what the child and the grown-ups say.
class VoiceOverManager : public Component {
 public:
  static void Describe(Schema<VoiceOverManager>& schema);

  std::vector<AICharacters> characterList;  ///< Whoever is not listed never speaks.
  Ref<PlayerVoiceContainer> playerVoices;

  void Init();
  void PlayNPCVoiceOver(AICharacters characterType, AIStates stateType) const;
  void PlayPlayerVoiceOver(PlayerStates stateType) const;
  void PlayPlayerPowerUpSound(PlayerStates stateType) const { PlayPlayerVoiceOver(stateType); }

 private:
  std::vector<Ref<VoiceoverContainer>> characterVoices_;
};

}  // namespace game
