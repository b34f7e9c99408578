#pragma once

#include "game/progression/rewards/tr_reward_manager.h"

namespace game {

enum class RewardsType;

/// One stop of a reward road, with the bar that leads on to the next.
class TR_RewardUI : public Component {
 public:
  static void Describe(Schema<TR_RewardUI>& schema);

  /// The trophy road's slots that were left unclaimed when it last closed.
  static inline PerRun<int> ClaimableCount;

  Ref<Button> claimBtn;
  Ref<Picture> itemSprite;
  Ref<Transform> statesParent;
  Ref<SceneObject> completeState;
  Ref<SceneObject> incompleteState;
  Ref<SceneObject> claimableState;
  Ref<Label> reqTrophyText;
  Ref<Slider> normalSlider;
  Ref<Slider> envSlider;  ///< In its place, on the way to a new environment.

  bool isNextEnvReward = false;
  bool isLastReward = false;
  Ref<Slider> sliderInUse;

  /// `roadIndex` finds the video's bonus; a negative one means none.
  virtual void Init(const ObjectForUI& obj, TR_Items item, int nextTrophies, int amount, RewardEconomyType road,
                    int roadIndex);
  void SetSlider(int maxSliderVal);

  bool IsClaimed() const;
  virtual void SetClaimableStateTrue();
  bool GetClaimableStatus() const { return claimableState->IsActive(); }
  void CheckIfClaimable() const { *ClaimableCount += GetClaimableStatus(); }

  std::vector<RewardData> GetRewardList() const;
  int GetRewardCount(TR_RewardTypes type) const {
    return TRRewardManager::Instance().GetRewardCount({type, reward_.IndexInEconomy});
  }

  void OnClickClaimBtn();
  void CallbackFromRewardPanel_OnOK_TR();
  void CallbackFromRewardPanel_OnOK_Quests();
  void OnEnterViewport();

 protected:
  void InitBaseVars(const ObjectForUI& obj, TR_Items item, RewardEconomyType road);
  void ShowWhetherClaimed();

  RewardData reward_;

 private:
  /// Whether the bar to the next slot is the one for a new place.
  virtual bool LeadsToPlace() const { return isNextEnvReward; }

  RewardEconomyType road_{};
  bool wasInView_ = false;
};

/// Coins, gems, a power-up or a bundle, perhaps with a bonus for a video.
class TR_ItemRewardUI : public TR_RewardUI {
 public:
  static void Describe(Schema<TR_ItemRewardUI>& schema);

  Ref<Label> rewardCount;
  Ref<SceneObject> adObject;
  Ref<Button> watchAdBtn;
  Ref<Picture> adItem;
  Ref<Label> adItemValue;
  Ref<SceneObject> adCompleteObject;

  void Init(const ObjectForUI& obj, TR_Items item, int nextTrophies, int amount, RewardEconomyType road,
            int roadIndex) override;
  void SetClaimableStateTrue() override;
  void OnClickWatchAd();

 private:
  void OnEnable() override;
  void OnReward(RewardsType reward);
  void ShowBonus(bool isReached);

  TR_RewardedAdItems rewardedItem_;
  int adEconomyIndex_ = -1;
  bool getReward_ = false;
};

/// A new place. The bar that leaves it is the ordinary one, whatever comes next.
class TR_EnvRewardUI : public TR_RewardUI {
 private:
  bool LeadsToPlace() const override { return false; }
};

/// A chest, which opens by itself when the road gets there.
class TR_XPRewardUI : public TR_RewardUI {
 public:
  static void Describe(Schema<TR_XPRewardUI>& schema);

  Ref<PanelParticles> confetti;

  Routine Celebrate();
};

}  // namespace game
