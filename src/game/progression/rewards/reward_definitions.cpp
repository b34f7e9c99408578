/*
 * Implements the reward lists that a road draws from, one class for each kind. The base class
 * keeps a cursor, indexToDisplay: GetItemsForDisplay hands out the entry there and advances, while
 * the coin and gem amount getters only look at it. To get the amount of an entry, ask before
 * handing it out. Bounds checks that log go through HasEntry, which names the list in its message.
 */
#include "game/progression/rewards/reward_definitions.h"

#include <algorithm>

#include "game/player/powerups/catalogue/powerups_status_so.h"
#include "game/progression/rewards/powerup_reward.h"

namespace game {

const Registered<CoinReward, GemReward, EnvReward, ChestReward, XPReward, PowerupReward> registered;

void RewardData::Describe(Schema<RewardData>& schema) {
  schema.RequiredFields<&RewardData::rewardType, &RewardData::IndexInEconomy>();
}

void RewardBaseClass::Describe(Schema<RewardBaseClass>& schema) { schema.Fields<&RewardBaseClass::UIPrefab>(); }

int RewardBaseClass::GetEconomyCount() const {
  if (Size() > 0) return Size();
  Log::Error("TR:{}:economy:Null", logName_);
  return -1;
}

std::optional<ObjectForUI> RewardBaseClass::GetItemsForDisplay() {
  // An empty list counts as -1, so even a cursor of 0 is past its end and nothing is handed out.
  if (indexToDisplay >= GetEconomyCount()) return std::nullopt;
  // Braces evaluate left to right, so the sprite is read before the cursor moves. With 3 entries
  // and the cursor at 2, this gives entry 2 and the next call gives nothing.
  return ObjectForUI{UIPrefab, GetSprite(), indexToDisplay++};
}

bool RewardBaseClass::HasEntry(int index, std::string_view what, std::string_view detail) const {
  if (index >= 0 && index < Size()) return true;
  Log::Error("TR:{}:{} > economy.count{}", logName_, what, detail);
  return false;
}

void CurrencyReward::Describe(Schema<CurrencyReward>& schema) {
  schema.Extends<RewardList>();
  schema.Fields<&CurrencyReward::sprite>();
}

// One picture serves all amounts, so the index is ignored. A missing picture is logged and still
// returned as null.
Ref<Sprite> CurrencyReward::GetSprite(int) const {
  if (!sprite) Log::Error("TR:{}:Sprite:Null", logName_);
  return sprite;
}

int CoinReward::GetCoinsAmountToDisplay() const {
  // A cursor of 3 in a list of 3 logs "TR:CoinReward:IndexToDisplay > economy.count 3" and gives
  // -1.
  return HasEntry(indexToDisplay, "IndexToDisplay", fmt::format(" {}", indexToDisplay)) ? economy[indexToDisplay] : -1;
}

void EnvRewardItem::Describe(Schema<EnvRewardItem>& schema) {
  schema.RequiredFields<&EnvRewardItem::environment, &EnvRewardItem::sprite>();
}

void ChestRewardItem::Describe(Schema<ChestRewardItem>& schema) {
  schema.Fields<&ChestRewardItem::chestType, &ChestRewardItem::chestRewards>();
}

void ChestReward::Describe(Schema<ChestReward>& schema) {
  schema.Extends<RewardList>();
  schema.RequiredFields<&ChestReward::chestIcons>();
}

std::vector<RewardData>& ChestReward::GetRewardsList(int index) {
  // Appends without clearing: a chest of 2 rewards followed by one of 3 leaves 5 until the payer
  // empties the list through the returned reference.
  for (const RewardData& item : economy.at(index).chestRewards) rewardDisplayList.push_back(SetItemValue(item));
  return rewardDisplayList;
}

void XPRewardItem::Describe(Schema<XPRewardItem>& schema) {
  schema.Fields<&XPRewardItem::type, &XPRewardItem::sprite, &XPRewardItem::rewardTypes>();
}

void PowerupRewardItem::Describe(Schema<PowerupRewardItem>& schema) {
  schema.RequiredFields<&PowerupRewardItem::type>();
  schema.Fields<&PowerupRewardItem::sprite, &PowerupRewardItem::spriteSmall>();
}

PowerupRewardItem PowerupReward::EntryOf(PowerUps type) const {
  // If a type is listed twice, the first entry wins.
  const auto found = std::ranges::find(economy, type, &PowerupRewardItem::type);
  return found != economy.end() ? *found : PowerupRewardItem();
}

void GrantPowerUp(PowerUps type) {
  PowerupsStatus_SO& catalogue = PowerupsStatus_SO::powerups();
  // The row counts as found only if it carries the type that was asked for.
  if (catalogue.RowOf(type).type != type) return Log::Error("Powerup Status not set, is not in the list");
  catalogue.CheckStatus(type);
}

}  // namespace game
