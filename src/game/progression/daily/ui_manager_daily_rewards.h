#pragma once

#include <memory>

#include "game/ui/widgets.h"

namespace game {

class RewardManager;

/// The panel after the tap game, which pays its score as coins. It also carries a calendar of its own, which works
/// only once a RewardManager is handed to Initialize.
class UIManagerDailyRewards : public Component {
 public:
  static void Describe(Schema<UIManagerDailyRewards>& schema);

  Ref<SceneObject> RewardPanel;
  Ref<Label> rewardText;  ///< The score.
  Ref<Button> rewardButton;
  std::vector<Ref<SceneObject>> ClaimedObjects;  ///< The mark of each day claimed.
  Ref<Label> remainingTimeText;
  Ref<PanelParticles> coinEffectTrail;
  std::shared_ptr<RewardManager> rewardManager;
  LocalTime nextClaimTime = LocalTime::min();
  std::chrono::milliseconds remainingTime{};

  void UpdateUI();

  /// Pays the tap game's score, once.
  void AddCoinsToEconomy();

  void EnableRewardPanel();
  void HidePanelAfterContinue();

  // The calendar.
  void Initialize(std::shared_ptr<RewardManager> manager);
  void OnClaimReward();
  void HandleRewardsReset();
  void UpdateClaimedObjects();
  void AnimateClaimedObject();
  void AnimateRewardObject(int index);
  void SetButtonToClaimed();
  void SetCoinEffectTrailPosition();

 private:
  void OnDestroy() override;
  Routine Countdown();
  void UpdateRemainingTime();
  void CloseAfterClaim();
  void FlyCoins();
  Ref<SceneObject> ClaimedMark();

  Subscription resetSubscription_;
};

}  // namespace game
