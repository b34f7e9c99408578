/*
 * Gives panels short calls for sounds, analytics events, videos and scene changes, mostly by
 * passing them on to the manager singletons. The event helpers build on each other: the panel form
 * adds the chapter, the level form adds the saved level, and ReportEvent sends the path.
 */
#include "game/ui/panel_support.h"

#include <algorithm>

#include "game/core/saved/userprefs.h"
#include "game/core/screens/load_screen_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/crosspromotion/ot_crosspromotions_manager.h"
#include "game/services/ga_manager.h"

namespace game {

void PlayEffectSound(SoundNames name) { SoundManager::Instance().PlaySoundEffect(name); }

void PlayJingle(SoundNames name) {
  SoundManager::Instance().FadeOutBGMusic(0.5f);
  SoundManager::Instance().PlaySoundEffect(name, true);
}

void ReportEvent(const std::string& path) { GAManager::Instance().NewDesignEvent(path); }

// The saved chapter counts from 0, hence the + 1: chapter 0 and level 2 with "FailPanel" and
// "WatchAdClicked" give "GamePlay:FailPanel:Chapter1:Level2:WatchAdClicked".
void ReportPanelEvent(std::string_view panel, std::string_view action) {
  ReportLevelEvent(fmt::format("{}:Chapter{}", panel, Userprefs::Instance().levelPrefs.currentChapter + 1), action);
}

void ReportLevelEvent(std::string_view panel, std::string_view action) {
  ReportEvent(
      fmt::format("GamePlay:{}:Level{}:{}", panel, Userprefs::Instance().levelPrefs.unlockedLevel.Get(), action));
}

void AskForVideo(RewardsType reward) { AdsManager::Instance().ShowRewardedAd(reward, EnumName(reward), nullptr, true); }

void HideSmallPromotion() { OTCrosspromotionsManager::Instance().HideCP_Small(); }

void DestroyChildren(SceneObject& parent) {
  for (const Ref<SceneObject>& child : parent.Children()) {
    child->SetActive(false);
    child->Destroy();
  }
}

void LeaveForScene(const std::string& scene) {
  LoadScreenManager::Instance().LoadingScreen(true);
  SceneManager::LoadAsync(scene);
}

// Skips UTF-8 continuation bytes (binary 10xxxxxx), so "né" counts as 2 characters although it has
// 3 bytes, and takes 0.1 s at 20 per second. The rate must be above 0.
float TypingSeconds(std::string_view text, float charactersPerSecond) {
  const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
  return std::ranges::count_if(text, startsCharacter) / charactersPerSecond;
}

}  // namespace game
