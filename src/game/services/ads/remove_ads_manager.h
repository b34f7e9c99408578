#pragma once

#include "engine/ui/visuals/label.h"
#include "game/core/generic_singleton.h"
#include "game/core/prelude.h"
#include "game/services/ads/rewards_type.h"

namespace game {

/// Freedom from ads, earned with videos: ten remove them for good, three for a while, shown as a countdown.
class RemoveAdsManager : public GenericSingleton<RemoveAdsManager> {
 public:
  static void Describe(Schema<RemoveAdsManager>& schema);

  /// The count of videos watched, or the removal, has changed.
  static inline RunEvent<> UpdateNoAdsWatchCount;
  /// A timed removal has ended.
  static inline RunEvent<> OnNoAdsTimeFinished;

  static inline PerRun<int> adsWatched;  ///< Watched and not yet spent: the saved count.

  int adsToRemovePermanent = 10;
  int adsToRemoveTemporary = 3;
  Ref<SceneObject> noAdsMainMenuBtn;
  Ref<SceneObject> noAdsSettingBtn;
  Ref<SceneObject> noAdsPauseBtn;
  Ref<SceneObject> noAdsPanel;
  Ref<SceneObject> noAdsObj;  ///< The badge of a timed removal.
  Ref<Label> noAdsTimer;

  bool timerActive = false;  ///< Time is left.
  bool runUpdate = false;    ///< The countdown runs.
  double timer = 0;          ///< Seconds left of the timed removal.

  /// The fail screen has opened the panel, and retries the level when it is closed.
  bool isAutoOpen = false;

  void OnRemoveAdsButtonClicked();
  void OnAdWatched(RewardsType reward);
  void RemoveAdsPermanent();
  void NoAdsTimerReward();
  void EnableDisableNoAdsPanel(bool status);
  void AutoOpenPanel();
  void NoAdsBtnClicked();
  void OnClickClose();
  void ResetAdsWatchedCounter(int decrement);
  void ActivateTimer(float totalSeconds);
  void LoadAdsAfterRemoveFinished();
  void DisableNoAdsBtns();

  /// "MM:SS" of what is left, hours left out.
  static std::string CountdownText(double seconds);

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnFrame(float dt) override;
  void OnDisable() override;

  void FinishTimedRemoval();
  void SaveTimeLeft();
};

}  // namespace game
