#pragma once

#include "game/core/generic_singleton.h"
#include "game/progression/progression_types.h"

namespace game {

class QuestUIItem;
class RewardBaseClass;
class TrophyRoadEconomy;
struct ObjectForUI;

enum class QuestType { DailyReward, WeeklyReward };
enum class TimerType { None, Day, Week };

struct QuestItem {
  static void Describe(Schema<QuestItem>& schema);

  QuestsType type{};
  std::string QuestText;  ///< "{0}" stands for the repeat count.
  int repeatCount = 1;
  int rewardCount = 1;  ///< Stars.
};

/// All that can be rolled.
class QuestsList : public Asset {
 public:
  static void Describe(Schema<QuestsList>& schema);

  std::vector<QuestItem> DailyQuests;
  std::vector<QuestItem> WeeklyQuests;
};

/// Rolls the quests of the day and of the week, and counts what the player does towards them.
class QuestsManager : public GenericSingleton<QuestsManager> {
 public:
  static void Describe(Schema<QuestsManager>& schema);

  /// Gameplay raises it once for each action that a quest may count.
  static inline RunEvent<QuestsType> QuestActionDone;

  /// Since the menu's quests button was last pressed.
  static inline PerRun<bool> QuestWasCompleted;

  Ref<SceneObject> dailyRewardSpawnParent;
  Ref<SceneObject> weeklyRewardSpawnParent;
  Template DR_itemToSpawn;
  Template WR_itemToSpawn;
  int dailyRewardsSpawnCount = 4;
  int weeklyRewardsSpawnCount = 3;
  std::vector<Ref<QuestUIItem>> SpawnedDRList;
  std::vector<Ref<QuestUIItem>> SpawnedWRList;

  void ActivityOccurred(QuestsType type);
  void SpawnQuests(TimerType type);
  void SpawnDailyRewardsIndexes() { Spawn(QuestType::DailyReward, CheckIfNextDay()); }
  void SpawnWeeklyRewardsIndexes() { Spawn(QuestType::WeeklyReward, CheckIfNextWeek()); }

  /// Whether the saved period is over.
  bool CheckIfNextDay() const;
  bool CheckIfNextWeek() const;
  int GetDailyActivityCount(QuestsType type) const;
  int GetWeeklyActivityCount(QuestsType type) const;

  const QuestItem& GetDailyRewardItem(int index) const { return Quests(QuestType::DailyReward).at(index); }
  const QuestItem& GetDRQuestItem(int index) const { return GetDailyRewardItem(index); }
  const QuestItem& GetWeeklyRewardItem(int index) const { return Quests(QuestType::WeeklyReward).at(index); }
  QuestsType GetTypeFromDRIndex(int index) const { return GetDailyRewardItem(index).type; }
  QuestsType GetTypeFromWRIndex(int index) const { return GetWeeklyRewardItem(index).type; }
  int GetRewardCountFromDRIndex(int index) const { return GetDailyRewardItem(index).rewardCount; }
  int GetRewardCountFromWRIndex(int index) const { return GetWeeklyRewardItem(index).rewardCount; }

  const TrophyRoadEconomy& StarRoad() const;
  int GetRewardCount() const;
  TR_RewardTypes GetRewardType(int index) const;
  int GetRequiredStars(int index) const;

  /// Hands out the star road's next entry of that kind. The amounts are those of the entries that come next.
  std::optional<ObjectForUI> GetItemsForDisplay(TR_RewardTypes type) const;
  int GetCoinsAmountToDisplay() const;
  int GetGemsAmountToDisplay() const;

  /// The star road's own amounts. Empty for all but coins and gems.
  Ref<RewardBaseClass> DefinitionOf(TR_RewardTypes type) const;

 private:
  void OnEnable() override;
  void OnStart() override;
  const std::vector<QuestItem>& Quests(QuestType list) const;
  void Spawn(QuestType list, bool isNewPeriod);
  void Count(QuestType list, QuestsType type, const std::vector<Ref<QuestUIItem>>& rows);
};

}  // namespace game
