#pragma once

#include "game/core/campaign/level_prefs.h"
#include "game/core/prelude.h"
#include "game/player/powerups/power_ups.h"
#include "game/progression/progression_types.h"

namespace game {

/// The save-data store: every saved key of the game, and the flags and remote settings that last for one run.
class Userprefs {
 public:
  /// The one-time conversion of the older save format, which only counted levels.
  struct Wrapper {
    static void Init();
    static bool GetWrapperStatus();
    static void SetWrapperStatus();
    static void SetNewPrefs();
  };

  static Userprefs& Instance();

  // Any key.

  bool GetValue(const std::string& key, bool value) const { return Saved(key, value); }
  int GetValue(const std::string& key, int value) const { return Saved(key, value); }
  float GetValue(const std::string& key, float value) const { return Saved(key, value); }
  void SetValue(const std::string& key, bool value) { Saved<bool>{key} = value; }
  void SetValue(const std::string& key, int value) { Saved<int>{key} = value; }
  void SetValue(const std::string& key, float value) { Saved<float>{key} = value; }

  /// Writes to disk when this frame is over.
  static void SavePrefs();

  static void SetGameTime(const std::string& key);

  /// The time since SetGameTime, or until it if `isInverse`; zero if none is stored.
  static std::chrono::milliseconds GetGameTime(const std::string& key, bool setIfNull, bool isInverse);

  // This run.

  bool isFirstLaunch = true;
  bool isTest = false;  ///< The menu's hidden test mode.
  bool isRateUsDone = false;
  bool ShowMainMenu = true;        ///< Otherwise the next level to load starts at once.
  bool FailLoadLevel = false;      ///< The next load is a retry, which keeps the lives that are left.
  bool RadWatchedSuccess = false;  ///< A video was watched after a success, which spares the next interstitial.
  bool ChristmasPopUpShow = false;
  bool canSetNotifications = true;
  int playerLives = 1;
  int levelCompletedCount = 0;
  int failAdCount = 0;                 ///< Retry interstitials since the no-ads offer last opened by itself.
  int lastClickedRewardAdTRItem = -1;  ///< The trophy-road stop whose bonus video was asked for last.
  std::string CurrentPowerup = "None";

  /// On a first launch, skips the menu if the remote settings say so.
  void LevelDirectPlay();

  // Copies of the remote settings.

  bool canShowAppOpenAd = true;
  bool canShowBannerAd = true;
  bool ShowAppOpenFirstLaunch = true;
  bool ShowLoadingAd = false;
  bool ShowUIPowerUps = true;
  bool PlayBtnChap = false;     ///< The play button opens the chapter list.
  bool PlayFrstLaunch = false;  ///< The first launch goes straight into the first level.
  int IAdSkipComplete = 0;      ///< Levels below it have no interstitial after a success.
  int IAdSkipFail = 0;
  float IAdSkipTimer = 10;  ///< The least seconds between two interstitials.
  int noAdsPopupRepeat = 3;
  float NoAdsDuration = 300;
  int maxPlayerLives = 3;
  int currentGameCP = -1;  ///< The cross-promotion card to show.
  const Saved<int> GameDifficulty{"difficulty", 1};
  const Saved<bool> AvoidAOA{"avoidAOA", true};
  const Saved<int> BannerRemoveShowLvl{"bnrShwLvl"};

  // Chapters and levels.

  LevelPrefs levelPrefs;

  /// In test mode: opens every level; and wins them all.
  void SetTestValues();
  void SetCompleteValues();

  // Wallet, sound, power-ups, pets and trails.

  static float GetCurrency();
  static void SaveCurrency(float amount);
  static float GetGems();
  static void SaveGems(float amount);

  const Saved<bool> IsMusic{"_isMusic", true};
  const Saved<bool> IsSound{"_isSound", true};
  const Saved<float> MusicVolume{"music_volume", 1};
  const Saved<float> SoundVolume{"sound_volume"};
  const Saved<int> CurPowerUpUseCounter{"PowerCounter", InitialPowerUpCounter()};
  const Saved<int> TrailIndex{"trailIndex"};
  const Saved<int> PetIndex{"petIndex"};

  // Menus.

  std::string GetPlayerName() const;
  void SetPlayerName(const std::string& playerName);
  bool HasPlayerName() const;

  static int GetTrophies();
  static void SaveTrophies(int amount);
  static int GetTrophiesToAdd();
  static void SaveTrophiesToAdd(int amount);

  const Saved<int> ZoneIndex{"ZoneIndex"};
  const Saved<int> CurZoneCounter{"CurZoneCounter"};
  const Saved<int> trRewardsClaimCount{"trRewardsClaimCount"};
  const Saved<int> TotalUnlockedPowerups{"TotalUnlockedPowerups"};
  const Saved<int> PreviouslyUnlockedPowerupsCount{"PreviouslyUnlockedPowerupsCount"};

  // The trophy road and the star road.

  bool GetTRRewardStatus(int index, TR_RewardTypes type) const;
  void SetTRRewardStatus(int index, TR_RewardTypes type);
  void SetTRXPStatus(int index, bool status);
  bool GetTRRewardAdStatus(int index) const;
  void SetTRRewardAdStatus(int index, bool status);
  bool GetQuestsRewardStatus(int index, TR_RewardTypes type) const;
  void SetQuestsRewardStatus(int index, TR_RewardTypes type);
  static int GetStars();
  static void SaveStars(int amount);

  // Quests. `DR` is a slot of the day and `WR` one of the week; a slot's reward index is -1 until it is drawn.

  int GetDailyRewardIndex(int index) const;
  void SaveDailyRewardIndex(int index, int value);
  int GetDRProgress(int index) const;
  void SaveDRProgress(int index, int count);
  bool GetDRClaimed(int index) const;
  int GetDRClaimedCount(int index) const;
  void SaveDRClaimed(int index, int count);
  void DeleteDRClaimed(int index);
  bool GetDRPopupShown(int index) const;
  void SaveDRPopupShown(int index);
  void DeleteDRPopupShown(int index);
  int GetDailyQuestTypeCounter(QuestsType type) const;
  void SaveDailyQuestTypeCounter(QuestsType type, int count);
  void DeleteDailyQuestTypeCounter(QuestsType type);
  std::chrono::year_month_day GetStartTimer_Day() const;
  void SetStartTimer_Day(std::chrono::year_month_day date);

  int GetWeeklyRewardIndex(int index) const;
  void SaveWeeklyRewardIndex(int index, int value);
  int GetWRProgress(int index) const;
  void SaveWRProgress(int index, int count);
  bool GetWRClaimed(int index) const;
  int GetWRClaimedCount(int index) const;
  void SaveWRClaimed(int index, int count);
  void DeleteWRClaimed(int index);
  bool GetWRPopupShown(int index) const;
  void SaveWRPopupShown(int index);
  void DeleteWRPopupShown(int index);
  int GetWeeklyQuestTypeCounter(QuestsType type) const;
  void SaveWeeklyQuestTypeCounter(QuestsType type, int count);
  void DeleteWeeklyQuestTypeCounter(QuestsType type);
  std::chrono::year_month_day GetStartTimer_Week() const;
  void SetStartTimer_Week(std::chrono::year_month_day date);

  // Abilities and the wardrobe.

  const Saved<int> AbilityCurrentLevel{"AbilityCurrentLevel"};
  const Saved<int> CurrentLevelXP{"CurrentLevelXP"};
  const Saved<int> TotalXPEarned{"TotalXPEarned"};

  bool IsPowerUpUnlocked(PowerUps power) const;
  void SetPowerUpUnlocked(PowerUps power);
  bool WasButtonClicked(PowerUps pwrupType) const;
  void SetPwrUpButtonClickedState(PowerUps pwrupType);

  bool GetCustomBought(CustomTypes variationType, int variationID) const;
  void SetCustomBought(CustomTypes variationType, int variationID, bool value);
  int GetCustomLastSelected(CustomTypes variationType) const;
  void SetCustomLastSelected(CustomTypes variationType, int lastSelected);

  // Consent and ads.

  bool GDPRConsentStatus = false;
  int GDPRConsentValue = 0;  ///< The consent service's last result in this run.

  /// What the player said on the game's own consent panel.
  bool GDPRConsent() const;
  void SaveGDPRConsent(bool consent);

  /// Records the consent service's result, for this run only.
  void SetGDPRConsent(int value);

  const Saved<bool> RemoveAdsReward{"RemoveAdsReward"};  ///< A timed no-ads period is running.
  const Saved<float> NoAdsTime{"NoAdTime"};              ///< Seconds left of it.

  int GetRemoveAdsWatchCount() const;
  void SetRemoveAdsWatchCount(int count);

  /// This app's page in the store.
  static std::string ANDROID_RATEUS_LINK();

 private:
  static int InitialPowerUpCounter();

  void Init();
};

}  // namespace game
