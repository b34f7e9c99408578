#pragma once

#include "game/progression/rewards/tr_reward_manager.h"

namespace game {

/// A picture with an amount.
class RewardCollectionItem : public Component {
 public:
  static void Describe(Schema<RewardCollectionItem>& schema);

  Ref<Picture> rewardSprite;
  Ref<Label> rewardAmount;
  TR_RewardTypes rewardType = TR_RewardTypes::None;
  int amount = 0;

  void InitItem(RewardData item);
  void InitItem(Ref<Sprite> picture, int count);
};

/// Lists what a slot of the star road gives, and pays it on OK.
class RewardPanelManager : public Component {
 public:
  static void Describe(Schema<RewardPanelManager>& schema);

  std::vector<Ref<SceneObject>> Row;
  Ref<Button> okBtn;
  Template itemPrefabToSpawn;
  Template envPrefabToSpawn;
  Ref<SceneObject> CoinBanner;
  Ref<SceneObject> GemBanner;
  Ref<PanelParticles> coinParticle;
  Ref<PanelParticles> gemParticle;

  void DisplayReward(std::vector<RewardData> rList, std::function<void()> callbackOnOKClick);
  void OnClickOKBtn();

 private:
  std::vector<RewardData> rewardsList_;
  std::function<void()> onOk_;
};

}  // namespace game
