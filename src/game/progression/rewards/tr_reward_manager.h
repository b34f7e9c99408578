#pragma once

#include "game/core/generic_singleton.h"
#include "game/progression/rewards/powerup_reward.h"

namespace game {

/// One stop of a reward road.
struct TR_Items {
  static void Describe(Schema<TR_Items>& schema);

  int RequiredTrophies = 0;  ///< Counted from the start of the road.
  TR_RewardTypes rewardType = TR_RewardTypes::Coins;
};

/// What a video adds to the stop of the same index: coins, gems, or else nothing.
struct TR_RewardedAdItems {
  static void Describe(Schema<TR_RewardedAdItems>& schema);

  TR_RewardTypes rewardType = TR_RewardTypes::None;
  int rewardValue = 0;
};

/// A reward road.
class TrophyRoadEconomy : public Asset {
 public:
  static void Describe(Schema<TrophyRoadEconomy>& schema);
  static const TrophyRoadEconomy& TrophyRoad();

  RewardEconomyType type{};
  int distributionValue = 50;
  std::vector<TR_Items> items;
  std::vector<int> trophyGainPerLevel;  ///< Worked out from the economy's curve if content leaves it out.
  std::vector<TR_RewardedAdItems> rewardedAdItems;
  std::vector<XPLevels> xpItems;
  std::vector<Ref<Sprite>> xpSprites;

  int GetRequiredTrophiesValue(int index) const { return items.at(index).RequiredTrophies; }
  void CalculateTrophiesPerLevel();

  /// Spaces the items evenly, as is done for a road whose items name no trophies.
  void ChangeTrophiesAmountPerItem();

 private:
  void FillIn(const Node&);
};

/// Answers questions about the trophy road.
class TRRewardManager : public GenericSingleton<TRRewardManager> {
 public:
  std::string SOpath = "Economy/TrophyRoad/";  ///< Where the road's six definitions are, each named for its kind.

  void LoadSOFromResources();
  void ResetRewardAssets();

  /// Empty for None.
  Ref<RewardBaseClass> DefinitionOf(TR_RewardTypes type) const;

  int GetTR_RewardCount() const { return std::ssize(Road().items); }

  /// 0 for an index outside the road.
  int GetTR_RequiredTrophies(int index) const;
  TR_RewardTypes GetTR_RewardType(int index) const { return Road().items.at(index).rewardType; }
  TR_RewardedAdItems GetTR_RewardedAdItem(int index) const;
  const XPRewardItem* GetTR_XPLevelItems(int index) const { return xpReward_->GetXPRewardItem(index); }
  XPLevels GetTR_XPRewardedType(int index) const { return Road().xpItems.at(index); }
  Ref<Sprite> GetTR_XPRewardedItemSprite(int index) const {
    return Road().xpSprites.at(static_cast<int>(GetTR_XPRewardedType(index)));
  }

  /// Makes `bar` the stretch of the road that leads to the next reward, or its last stretch.
  void ShowStretch(Slider& bar, int trophies) const;

  /// `level` counts from 1 over all chapters.
  int GetTrophyCountForLevel(int level) const;

  std::optional<ObjectForUI> GetItemsForDisplay(TR_RewardTypes type);
  int GetCoinsAmountToDisplay() const { return coinReward_->GetCoinsAmountToDisplay(); }
  int GetGemsAmountToDisplay() const { return gemReward_->GetGemsAmountToDisplay(); }
  std::vector<RewardData> GetChestRewardsList(int index) const {
    return std::exchange(chestReward_->GetRewardsList(index), {});
  }

  Ref<Sprite> GetSprite(RewardData item) const;
  Ref<Sprite> GetSpriteFromSO(TR_RewardTypes type) const;

  /// The amount that is shown, and the one that is credited; -1 where there is none.
  int GetRewardCount(RewardData item) const { return item.rewardType == TR_RewardTypes::XP ? -1 : GetCount(item); }
  int GetCount(RewardData item) const;

  PowerUps GetPowerupType(RewardData item) const { return powerupReward_->GetPowerUpType(item.IndexInEconomy); }
  Ref<Sprite> GetPowerupSpriteByType(PowerUps type) const { return powerupReward_->GetSpriteByType(type); }
  Ref<Sprite> GetPowerupSpriteSmallByType(PowerUps type) const { return powerupReward_->GetSpriteSmallByType(type); }
  std::vector<PowerUps> GetPowerupsOrderList() const;

 private:
  static const TrophyRoadEconomy& Road() { return TrophyRoadEconomy::TrophyRoad(); }

  void OnEnable() override { LoadSOFromResources(); }

  Ref<CoinReward> coinReward_;
  Ref<GemReward> gemReward_;
  Ref<EnvReward> envReward_;
  Ref<ChestReward> chestReward_;
  Ref<PowerupReward> powerupReward_;
  Ref<XPReward> xpReward_;
};

/// Credits one reward of a road, of which `amount` counts for coins and gems, and calls `confirm`.
void PayReward(RewardData reward, int amount, const std::function<void()>& confirm);

/// `type` is Coins or Gems.
void AddCurrency(TR_RewardTypes type, int amount);
void FlyToWallet(TR_RewardTypes type, Ref<PanelParticles> flight);
void ShowWallet(bool shown);

inline bool IsCurrency(TR_RewardTypes type) { return type == TR_RewardTypes::Coins || type == TR_RewardTypes::Gems; }

}  // namespace game
