/*
 * Loads the reward definitions and the trophy road, answers questions about them and credits
 * rewards. A road fills in what its content leaves out as soon as it has been read.
 * TRRewardManager loads one definition for each kind when it is enabled, and most of its answers
 * go through DefinitionOf, which has none for None. The free functions at the end pay rewards into
 * the wallet and show it.
 */
#include "game/progression/rewards/tr_reward_manager.h"

#include "game/core/economy/economy_manager.h"
#include "game/core/economy/economy_so.h"
#include "game/ui/panel_support.h"

namespace game {
namespace {

using enum TR_RewardTypes;

const Registered<TrophyRoadEconomy, TRRewardManager> registered;

}  // namespace

void TR_Items::Describe(Schema<TR_Items>& schema) {
  schema.Fields<&TR_Items::RequiredTrophies, &TR_Items::rewardType>();
}

void TR_RewardedAdItems::Describe(Schema<TR_RewardedAdItems>& schema) {
  schema.Fields<&TR_RewardedAdItems::rewardType, &TR_RewardedAdItems::rewardValue>();
}

void TrophyRoadEconomy::Describe(Schema<TrophyRoadEconomy>& schema) {
  using Self = TrophyRoadEconomy;
  schema.Fields<&Self::type, &Self::distributionValue, &Self::items, &Self::trophyGainPerLevel, &Self::rewardedAdItems,
                &Self::xpItems, &Self::xpSprites>();
  schema.AfterRead<&Self::FillIn>();
}

const TrophyRoadEconomy& TrophyRoadEconomy::TrophyRoad() {
  return *Content::Load<TrophyRoadEconomy>("Trophy Road Economy");
}

void TrophyRoadEconomy::FillIn(const Node&) {
  if (trophyGainPerLevel.empty() && type == RewardEconomyType::TR) CalculateTrophiesPerLevel();
  // A last item at 0 marks a road without requirements. All its items are then spaced anew,
  // including any that had a number.
  if (!items.empty() && items.back().RequiredTrophies == 0) ChangeTrophiesAmountPerItem();
}

void TrophyRoadEconomy::CalculateTrophiesPerLevel() {
  const EconomySO& economy = EconomySO::Economy();
  trophyGainPerLevel.clear();
  // Levels count from 1, so level 1 is stored at index 0, as GetTrophyCountForLevel expects.
  for (int level = 1; level <= economy.TotalLevels; ++level)
    trophyGainPerLevel.push_back(economy.GetTrophiesRequiredForLevel(level));
}

void TrophyRoadEconomy::ChangeTrophiesAmountPerItem() {
  int sum = 0;
  // Each item gets the running total: with a distributionValue of 50, the items need 50, 100, 150
  // and so on.
  for (TR_Items& item : items) item.RequiredTrophies = sum += distributionValue;
}

void TRRewardManager::LoadSOFromResources() {
  // The type to load follows from the member passed in, and the name is added to SOpath, as in
  // "Economy/TrophyRoad/Coin".
  const auto load = [this]<class T>(Ref<T>& definition, const char* name) {
    definition = Content::Load<T>(SOpath + name);
  };
  load(coinReward_, "Coin");
  load(gemReward_, "Gem");
  load(envReward_, "Env");
  load(chestReward_, "Chest");
  load(powerupReward_, "Powerup");
  load(xpReward_, "XP");
  // Goes through all six definitions without a check, so it must follow the last load.
  ResetRewardAssets();
}

void TRRewardManager::ResetRewardAssets() {
  for (const TR_RewardTypes type : {Env, Coins, Gems, Powerups, Chest, XP}) DefinitionOf(type)->Reset();
}

Ref<RewardBaseClass> TRRewardManager::DefinitionOf(TR_RewardTypes type) const {
  switch (type) {
    case Env:
      return envReward_;
    case Coins:
      return coinReward_;
    case Gems:
      return gemReward_;
    case Powerups:
      return powerupReward_;
    case Chest:
      return chestReward_;
    case XP:
      return xpReward_;
    default:
      return nullptr;
  }
}

int TRRewardManager::GetTR_RequiredTrophies(int index) const {
  // The 0 for an index of -1 is what lets ShowStretch start the first stretch at nothing.
  return index >= 0 && index < GetTR_RewardCount() ? Road().GetRequiredTrophiesValue(index) : 0;
}

TR_RewardedAdItems TRRewardManager::GetTR_RewardedAdItem(int index) const {
  // A road may list fewer bonuses than items; the stops beyond the list get None. The index must
  // not be negative, which TR_ItemRewardUI::Init checks before it asks.
  return index < std::ssize(Road().rewardedAdItems) ? Road().rewardedAdItems.at(index) : TR_RewardedAdItems();
}

void TRRewardManager::ShowStretch(Slider& bar, int trophies) const {
  int next = 0;
  while (next + 1 < GetTR_RewardCount() && GetTR_RequiredTrophies(next) <= trophies) ++next;
  // With requirements 50, 100, 150 and 120 trophies, next is 2 and start is 100, so the bar shows
  // 20 of 50. Past the last requirement, next stays on the last item.
  const int start = GetTR_RequiredTrophies(next - 1);
  bar.maxValue = GetTR_RequiredTrophies(next) - start;
  bar.SetValue(trophies - start);
}

int TRRewardManager::GetTrophyCountForLevel(int level) const {
  const std::vector<int>& gains = Road().trophyGainPerLevel;
  return level >= 1 && level <= std::ssize(gains) ? gains[level - 1] : 0;
}

std::optional<ObjectForUI> TRRewardManager::GetItemsForDisplay(TR_RewardTypes type) {
  // None is caught first because DefinitionOf has nothing to call for it.
  return type == None ? std::nullopt : DefinitionOf(type)->GetItemsForDisplay();
}

Ref<Sprite> TRRewardManager::GetSprite(RewardData item) const {
  if (item.rewardType == Chest || item.rewardType == None) return nullptr;
  return DefinitionOf(item.rewardType)->GetSprite(item.IndexInEconomy);
}

Ref<Sprite> TRRewardManager::GetSpriteFromSO(TR_RewardTypes type) const {
  return IsCurrency(type) ? GetSprite({type, 0}) : nullptr;
}

int TRRewardManager::GetCount(RewardData item) const {
  // A chest has no single amount, only a list of rewards. XP does get a count here, unlike in
  // GetRewardCount.
  if (item.rewardType == Chest || item.rewardType == None) return -1;
  return DefinitionOf(item.rewardType)->GetRewardCount(item.IndexInEconomy);
}

std::vector<PowerUps> TRRewardManager::GetPowerupsOrderList() const {
  std::vector<PowerUps> order;
  for (const PowerupRewardItem& entry : powerupReward_->economy) order.push_back(entry.type);
  return order;
}

void PayReward(RewardData reward, int amount, const std::function<void()>& confirm) {
  const TR_RewardTypes type = reward.rewardType;
  // Only coins and gems use the amount. A power-up is granted by its index, and a place is
  // credited here by nothing but the confirm call.
  if (IsCurrency(type)) {
    AddCurrency(type, amount);
    confirm();
    return ReportEvent(fmt::format("RewardPanel:Claim:{}:{}", type, amount));
  }
  if (type == Powerups) GrantPowerUp(TRRewardManager::Instance().GetPowerupType(reward));
  if (type == XP || type == None) {
    Log::Error("RewardType case not added");
  } else {
    ReportEvent(fmt::format("RewardPanel:Claim:{}", type));
  }
  // Confirms even for the kinds that were just logged as errors, so the caller's claim still goes
  // through.
  confirm();
}

void AddCurrency(TR_RewardTypes type, int amount) {
  EconomyManager& wallet = EconomyManager::Instance();
  // Whatever is not Gems is added as coins, so the kind has to be checked before the call.
  type == Gems ? wallet.AddGems(amount) : wallet.AddCoins(amount);
}

void FlyToWallet(TR_RewardTypes type, Ref<PanelParticles> flight) {
  const EconomyManager& wallet = EconomyManager::Instance();
  ShowWallet(true);
  PlayEffectSound(SoundNames::CoinSpread);
  // The target is set before the particles are shown, and depends on which currency is flying.
  flight->attractor = type == Gems ? wallet.GetGemImageTransform() : wallet.GetCoinImageTransform();
  ShowAfresh(flight);
}

void ShowWallet(bool shown) {
  // A screen may also be hidden by the end of its scene, which the wallet need not have outlived.
  if (const Ref<EconomyManager> wallet = EconomyManager::Existing())
    SetShown(shown, wallet->CoinBanner, wallet->GemBanner);
}

}  // namespace game
