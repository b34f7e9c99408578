#pragma once

#include "game/level/definition/level_types.h"
#include "game/progression/progression_types.h"
#include "game/ui/widgets.h"

namespace game {

enum class RewardEconomyType { TR, Quests };
enum class ChestRewardTypes { Gems, Coins, Powerups, Abilities, Customization, Chapter };
enum class ChestSprite { standard };

/// The titles of the trophy road's chests.
enum class XPLevels {
  None = -1,
  Beginner,
  Rookie,
  Noob,
  Hero,
  Expert,
  Master,
  AceMaster,
  Pro,
  Lord,
  Chad,
  Alpha,
  Tier1,
  GigaChad,
  OverLord,
  GodTier,
  BigFish
};

/// Names one reward: an entry of the definition of its kind.
struct RewardData {
  static void Describe(Schema<RewardData>& schema);

  TR_RewardTypes rewardType = TR_RewardTypes::None;
  int IndexInEconomy = 0;
};

/// What a road needs to build a slot.
struct ObjectForUI {
  Template UIPrefab;
  Ref<Sprite> sprite;
  int indexInEconomy = 0;
};

/// All that a road pays of one kind. The road's k-th item of that kind is entry k.
class RewardBaseClass : public Asset {
 public:
  static void Describe(Schema<RewardBaseClass>& schema);

  Template UIPrefab;
  int indexToDisplay = 0;

  /// Of the entry at the cursor.
  Ref<Sprite> GetSprite() const { return HasEntry(indexToDisplay) ? SlotSprite(indexToDisplay) : nullptr; }
  virtual Ref<Sprite> GetSprite(int index) const = 0;
  virtual int GetRewardCount(int) const { return 1; }

  /// -1, with an error, if there are no entries.
  int GetEconomyCount() const;

  /// Hands out the entry at the cursor and moves on.
  std::optional<ObjectForUI> GetItemsForDisplay();
  void Reset() { indexToDisplay = 0; }

 protected:
  explicit RewardBaseClass(const char* logName) : logName_(logName) {}

  /// Logs an error if not.
  bool HasEntry(int index, std::string_view what = "IndexToDisplay", std::string_view detail = "") const;

  const char* logName_;

 private:
  virtual int Size() const = 0;
  virtual Ref<Sprite> SlotSprite(int index) const { return GetSprite(index); }
};

/// A definition with its list of entries.
template <class Entry>
class RewardList : public RewardBaseClass {
 public:
  static void Describe(Schema<RewardList>& schema) {
    schema.template Extends<RewardBaseClass>();
    schema.template Fields<&RewardList::economy>();
  }

  std::vector<Entry> economy;

 protected:
  using RewardBaseClass::RewardBaseClass;

 private:
  int Size() const override { return std::ssize(economy); }
};

/// Amounts of one currency.
class CurrencyReward : public RewardList<int> {
 public:
  static void Describe(Schema<CurrencyReward>& schema);

  explicit CurrencyReward(const char* logName = "") : RewardList(logName) {}

  Ref<Sprite> sprite;

  Ref<Sprite> GetSprite(int index) const override;
  int GetRewardCount(int index) const override { return economy.at(index); }
};

/// Amounts of coins.
class CoinReward : public CurrencyReward {
 public:
  CoinReward() : CurrencyReward("CoinReward") {}
  int GetCoinsAmountToDisplay() const;
};

/// Amounts of gems.
class GemReward : public CurrencyReward {
 public:
  GemReward() : CurrencyReward("GemReward") {}
  int GetGemsAmountToDisplay() const { return HasEntry(indexToDisplay) ? economy[indexToDisplay] : -1; }
};

struct EnvRewardItem {
  static void Describe(Schema<EnvRewardItem>& schema);

  Environments environment{};
  Ref<Sprite> sprite;
};

/// The places that are milestones of the road.
class EnvReward : public RewardList<EnvRewardItem> {
 public:
  EnvReward() : RewardList("EnvReward") {}
  Ref<Sprite> GetSprite(int index) const override { return economy.at(index).sprite; }
};

struct ChestRewardItem {
  static void Describe(Schema<ChestRewardItem>& schema);

  ChestSprite chestType{};
  std::vector<RewardData> chestRewards;
};

/// Bundles of other rewards, paid at one tap.
class ChestReward : public RewardList<ChestRewardItem> {
 public:
  static void Describe(Schema<ChestReward>& schema);

  ChestReward() : RewardList("ChestReward") {}

  std::vector<Ref<Sprite>> chestIcons;
  std::vector<RewardData> rewardDisplayList;  ///< Whoever pays these empties it.

  Ref<Sprite> GetSprite(int) const override { return GetChestSprite(ChestSprite::standard); }
  int GetRewardCount(int index) const override { return std::ssize(economy.at(index).chestRewards); }
  Ref<Sprite> GetChestSprite(ChestSprite) const { return chestIcons.at(0); }
  static RewardData SetItemValue(const RewardData& item) { return {item.rewardType, item.IndexInEconomy}; }

  /// Adds the chest's contents to `rewardDisplayList`, and gives that.
  std::vector<RewardData>& GetRewardsList(int index);
};

/// A chest that is opened card by card.
struct XPRewardItem {
  static void Describe(Schema<XPRewardItem>& schema);

  XPLevels type = XPLevels::None;
  Ref<Sprite> sprite;
  std::vector<ChestRewardTypes> rewardTypes;
};

/// A list of such chests.
class XPReward : public RewardList<XPRewardItem> {
 public:
  XPReward() : RewardList("XP Reward") {}

  /// An index outside the list is logged as an error, and gives nothing.
  const XPRewardItem* GetXPRewardItem(int index) const { return HasEntry(index, "Index") ? &economy[index] : nullptr; }
  Ref<Sprite> GetSprite(int index) const override { return HasEntry(index, "Index") ? economy[index].sprite : nullptr; }
  XPLevels GetXPLevel(int index) const { return HasEntry(index, "Index") ? economy[index].type : XPLevels::None; }
};

}  // namespace game
