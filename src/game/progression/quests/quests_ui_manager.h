#pragma once

#include "game/progression/quests/quests_manager.h"
#include "game/progression/rewards/reward_road.h"

namespace game {

class RewardPanelManager;

/// The row of one quest.
class QuestUIItem : public Component {
 public:
  static void Describe(Schema<QuestUIItem>& schema);

  static inline RunEvent<> GoClicked;

  Ref<Label> QuestText;
  Ref<Label> StarRewardCount;
  Ref<Slider> slider;
  Ref<Picture> icon;
  std::map<QuestsType, Ref<Sprite>> icons;
  Ref<Button> ClaimBtn;
  Ref<SceneObject> NormalState;
  Ref<SceneObject> CompleteState;
  Ref<SceneObject> ClaimedState;
  int myIndex = -1;

  void Init(const QuestItem& itemInfo, int index, QuestType qType);
  const QuestItem& Quest() const { return quest_; }

  void SetObtainedText(int index, QuestType qType);
  void SetNormalState() { ShowOnly(NormalState); }
  void SetCompleteState() { ShowOnly(CompleteState); }
  void SetClaimedState() { ShowOnly(ClaimedState); }

  /// Brings the row up to date, and gives its progress.
  int GetObtainedStarsCount();
  int GetTotalStarsCount() const { return quest_.rewardCount; }
  int GetClaimedCount() const;
  bool GetClaim() const;
  void SaveClaim(int count);

  void OnClickGoBtn();
  void OnClickClaimBtn();

 private:
  void ShowOnly(Ref<SceneObject> state);

  QuestItem quest_;
  QuestType list_{};
};

/// The screen with the quests on one tab and the star road on the other.
class QuestsUIManager : public GenericSingleton<QuestsUIManager> {
 public:
  static void Describe(Schema<QuestsUIManager>& schema);

  static inline RunEvent<> QuestCrossClicked;
  static inline RunEvent<> QuestClaimed;
  static inline RunEvent<> QuestsRenewed;

  Ref<SceneObject> rewardsPanel;
  Ref<SceneObject> questsPanel;
  Ref<SceneObject> rewardActiveState;
  Ref<SceneObject> questActiveState;
  Ref<RewardRoad> road;
  Ref<RewardPanelManager> rewardPanel;
  Ref<Slider> panelSlider;
  Ref<Label> panelObtainedStars;
  Ref<Label> panelTotalStars;
  Ref<PanelParticles> starParticle;

  void OnClickCrossBtn();
  void OnClickRewardsBtn();
  void OnClickQuestsBtn();
  void DisablePanel() { Object().SetActive(false); }
  void OnClickClaimButton(std::vector<RewardData> rewards, std::function<void()> callback);
  void SetSliderValue();
  void PlayEffect(Vec3 btnPos);
  void AddStars();
  void DailyRewardsInit() { OnClickQuestsBtn(); }

  /// For content to bind. The weekly rows share the daily tab, and the reward panel leaves nothing to tidy.
  void WeeklyRewardsInit() {}
  void OnDisableRewardPanel() {}

  Ref<Slider> GetPanelSlider() const { return panelSlider; }
  Ref<Label> GetPanelObtainedStars() const { return panelObtainedStars; }
  Ref<Label> GetPanelTotalStars() const { return panelTotalStars; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override { DailyRewardsInit(); }
  void ShowTab(bool rewards);
};

}  // namespace game
