/*
 * Passes the game's events to the analytics provider and copies the provider's remote settings
 * into Userprefs. InitGA starts the provider and subscribes to its updates; each update runs
 * GetRemoteConfigValue, which stores either the remote values or a fixed set, depending on whether
 * the settings are ready. The rest of the game can therefore read plain fields of Userprefs
 * without asking the provider.
 */
#include "game/services/ga_manager.h"

#include "engine/base/text/text.h"
#include "game/core/saved/userprefs.h"
#include "game/services/ads/ads_remote_data.h"
#include "providers/analytics.h"

namespace game {
namespace {

using providers::Analytics;

const Registered<GAManager> registered;

/// What is no such number counts as 0.
template <class Number = int>
Number Remote(const std::string& key, const std::string& fallback) {
  // The fallback goes to the provider as text and is parsed like a real answer. Text that does not
  // parse gives 0, not the fallback: an answer of "abc" for a key with fallback "10" is stored as
  // 0.
  const std::string text = Analytics::Current().RemoteSetting(key, fallback);
  const Number value = ParseNumber<Number>(Trim(text)).value_or(0);
  Log::Info("OT >> Remote >> {} : {}", key, value);
  return value;
}

// Exactly 1 means on. Other numbers such as 2, and words such as "true", which parse to 0, mean
// off.
bool RemoteSwitch(const std::string& key, const std::string& fallback) { return Remote(key, fallback) == 1; }

void StoreRemoteValues(Userprefs& prefs, const AdsRemoteData& keys) {
  prefs.ShowUIPowerUps = RemoteSwitch("shwPowerUps", "1");
  prefs.IAdSkipTimer = Remote<float>(keys.IAD_DELAY_KEY, "10");
  prefs.IAdSkipComplete = Remote(keys.IAD_COMPLETELVL_SHOW_PLACEMENT_KEY, "0");
  prefs.IAdSkipFail = Remote(keys.IAD_FAILLVL_SHOW_PLACEMENT_KEY, "0");
  prefs.ShowAppOpenFirstLaunch = RemoteSwitch(keys.APP_OPEN_FIRST_LAUNCH_KEY, "1");
  prefs.AvoidAOA = RemoteSwitch(keys.APP_OPEN_AVOID_KEY, "1");
  prefs.canShowAppOpenAd = RemoteSwitch(keys.APP_OPEN_AD_KEY, "1");
  prefs.BannerRemoveShowLvl = Remote(keys.IAD_REMOVE_BANNER_KEY, "2");
  prefs.currentGameCP = Remote(keys.CP_CAN_SHOW, "-1");
  prefs.NoAdsDuration = Remote<float>(keys.NOAD_OFFER_TIME, "300");
  prefs.ShowLoadingAd = RemoteSwitch(keys.IAD_LOADING_AD, "0");
  prefs.PlayBtnChap = RemoteSwitch("shwChptrOnPlay", "0");
  prefs.canShowBannerAd = RemoteSwitch(keys.BANNER_AD_KEY, "1");
  prefs.GameDifficulty = Remote("gameDiff", "1");
  prefs.noAdsPopupRepeat = Remote(keys.NOAD_POPUP_REPEAT, "3");
  // An update can arrive in any session, so the level sequence is taken from the remote side only
  // while this is the first launch; a returning player keeps the sequence already stored. Both
  // values are in place before LevelDirectPlay runs.
  if (prefs.isFirstLaunch) {
    prefs.levelPrefs.curLevelSequence = Remote("lvlSeq", "1");
    prefs.PlayFrstLaunch = RemoteSwitch("playFrstLaunch", "0");
    prefs.LevelDirectPlay();
  }
  prefs.maxPlayerLives = Remote(keys.maxPlayerLives, "3");
}

// A separate set, not a copy of the fallbacks above: ShowLoadingAd is on here but falls back to
// "0" there. Fields not named here, such as maxPlayerLives and canShowBannerAd, keep what they
// held.
void StoreNotReadyValues(Userprefs& prefs) {
  prefs.ShowUIPowerUps = true;
  prefs.IAdSkipTimer = 10;
  prefs.IAdSkipComplete = 0;
  prefs.IAdSkipFail = 0;
  prefs.ShowAppOpenFirstLaunch = true;
  prefs.BannerRemoveShowLvl = 1;
  prefs.currentGameCP = -1;
  prefs.NoAdsDuration = 300;
  prefs.ShowLoadingAd = true;
  prefs.PlayBtnChap = false;
  prefs.GameDifficulty = 1;
  prefs.noAdsPopupRepeat = 3;
  if (prefs.isFirstLaunch) {
    prefs.levelPrefs.curLevelSequence = 1;
    prefs.PlayFrstLaunch = false;
  }
}

}  // namespace

void GAManager::Describe(Schema<GAManager>& schema) {
  using Self = GAManager;
  schema.Fields<&Self::remoteKey, &Self::powerUpUIKey, &Self::levelSequenceKey, &Self::playBtnValue,
                &Self::difficultyKey, &Self::playFrstLaunch, &Self::adRemote>();
}

GAManager& GAManager::Instance() {
  // AddComponent has to run OnCreate before it returns, since that is what fills instance_ for the
  // dereference below.
  if (!*instance_) SceneObject::Create("GAManager")->AddComponent<GAManager>();
  return **instance_;
}

void GAManager::OnCreate() {
  // The first manager keeps the place. A later one returns here, so it neither replaces the first
  // nor is kept across scene loads.
  if (*instance_) return;
  *instance_ = this;
  Object().KeepAcrossLoads();
}

void GAManager::InitGA() {
  Analytics::Current().Start();
  Analytics::Current().RemoteSettingsUpdated.Add(this, &GAManager::OnGACongfigValueUpdated);
}

void GAManager::NewDesignEvent(const std::string& message) { Analytics::Current().SendDesignEvent(message); }

// The prefix becomes the first part of the event path: "SaveFailed" is sent as
// "DebugError:SaveFailed".
void GAManager::NewErrorEvent(const std::string& message) { NewDesignEvent("DebugError:" + message); }

void GAManager::NewProgressionEvent(ProgressionStatus status, const std::string& prog01, const std::string& prog02,
                                    const std::string& prog03) {
  // Trailing empty levels are dropped, but the first one stays even when empty. ("World1", "", "")
  // becomes {"World1"}, while ("World1", "", "3") keeps its empty middle so that "3" remains the
  // third level.
  std::vector levels{prog01, prog02, prog03};
  while (levels.size() > 1 && levels.back().empty()) levels.pop_back();
  // The two enums are matched by name, not by number, so their order may differ but their
  // spellings must agree. A status without a namesake is sent as Undefined.
  const auto namesake = ParseEnum<Analytics::Progress>(EnumName(status));
  Analytics::Current().SendProgressionEvent(namesake.value_or(Analytics::Progress::Undefined), levels);
}

void GAManager::GetRemoteConfigValue() {
  // Runs again on every settings update, so the fixed values stored below last only until an
  // update finds the settings ready.
  if (Analytics::Current().AreRemoteSettingsReady()) return StoreRemoteValues(Userprefs::Instance(), *adRemote);
  Log::Info("OT >> RemoteConfig Not Ready");
  StoreNotReadyValues(Userprefs::Instance());
}

}  // namespace game
