#pragma once

#include "game/core/prelude.h"
#include "game/core/sound/sound_names.h"

/// What nearly every button handler does besides its job.
namespace game {

enum class RewardsType;

void PlayEffectSound(SoundNames name);

/// The jingle of an end screen, for which the music makes way.
void PlayJingle(SoundNames name);

void ReportEvent(const std::string& path);

/// "GamePlay:PANEL:Chapter1:Level2:ACTION" for the saved level, and the same without the chapter.
void ReportPanelEvent(std::string_view panel, std::string_view action);
void ReportLevelEvent(std::string_view panel, std::string_view action);

/// Asks for a video under the reward's own name, and waits a while for one to load.
void AskForVideo(RewardsType reward);

void HideSmallPromotion();

/// Empties a list. The children are hidden at once, so that a layout no longer counts them.
void DestroyChildren(SceneObject& parent);

/// Loads a scene behind the loading screen.
void LeaveForScene(const std::string& scene);

/// How long a typewriter takes over a text.
float TypingSeconds(std::string_view text, float charactersPerSecond);

}  // namespace game
