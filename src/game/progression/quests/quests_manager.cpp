/*
 * Fills the daily and weekly quest lists, counts the player's actions towards them and answers the
 * UI's questions about the star road. Both lists run through the same code, with a QuestPeriod
 * choosing which saved values are touched. Spawn clears the old state when a period begins, lets
 * Roll fill the empty slots and rebuilds the rows from the saved indexes. Each action then raises
 * a counter in both lists, and Count announces the rows that have reached their goal, once each.
 */
#include "game/progression/quests/quests_manager.h"

#include <numeric>

#include "game/progression/quests/quest_period.h"
#include "game/progression/quests/quests_ui_manager.h"
#include "game/progression/quests/time_calculator.h"
#include "game/ui/panel_support.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

const std::string kPath = "Economy/Quests/";

const Registered<QuestsManager, QuestsList> registered;

Ref<CoinReward> Coins() { return Content::Load<CoinReward>(kPath + "Coin"); }

Ref<GemReward> Gems() { return Content::Load<GemReward>(kPath + "Gem"); }

// An index of -1 marks the slot as empty: Roll finds no quest to match it, and Spawn makes no row
// for it. The announcement goes too, so that the slot's next quest can be announced.
void ClearSlot(const QuestPeriod& period, int slot) {
  Userprefs& prefs = Userprefs::Instance();
  (prefs.*period.SaveIndex)(slot, -1);
  (prefs.*period.SaveProgress)(slot, -1);
  (prefs.*period.DeleteClaimed)(slot);
  (prefs.*period.DeleteAnnounced)(slot);
}

void StartPeriod(const QuestPeriod& period, int slots) {
  Userprefs& prefs = Userprefs::Instance();
  (prefs.*period.SaveStart)(QuestPeriod::Today());
  for (int slot = 0; slot < slots; ++slot) ClearSlot(period, slot);
  // Relies on UseHideMode being the last member of QuestsType and on the values running from 0
  // without gaps. A member added after it would carry its counter over into the new period.
  for (int type = 0; type <= static_cast<int>(QuestsType::UseHideMode); ++type)
    (prefs.*period.DeleteCounter)(QuestsType(type));
}

/// Gives each slot that has no fitting quest one that no other slot has, for as long as there are any.
void Roll(const QuestPeriod& period, int slots, int quests) {
  Userprefs& prefs = Userprefs::Instance();
  // Starts as every index of the list, 0 to quests - 1, and loses those that slots already hold.
  std::vector<int> unused(quests);
  std::iota(unused.begin(), unused.end(), 0);
  std::vector<int> empty;
  for (int slot = 0; slot < slots; ++slot) {
    // Nothing is erased when the slot is empty, when its index lies outside the list or when an
    // earlier slot holds the same quest. With 5 quests and saved indexes 2, 2 and -1, the first
    // slot keeps quest 2, the other two are refilled, and 0, 1, 3 and 4 are left to draw from.
    if (std::erase(unused, (prefs.*period.GetIndex)(slot)) == 0) empty.push_back(slot);
  }
  // A generator of its own, so that a level goes the same way whether or not a period begins with it.
  Random(Clock::UtcNow().time_since_epoch().count() + period.days).Shuffle(unused);
  for (const int slot : empty) {
    // Cleared even when no quest is left to give, so that an index outside the list cannot reach
    // Spawn, which uses it unchecked.
    ClearSlot(period, slot);
    if (unused.empty()) continue;
    (prefs.*period.SaveIndex)(slot, unused.back());
    // Removed once given, which keeps two slots from getting the same quest.
    unused.pop_back();
  }
}

}  // namespace

const QuestPeriod& QuestPeriod::Of(QuestType list) {
  using U = Userprefs;
  // The values fill the fields of QuestPeriod by position, so they must follow the order of its
  // declaration. Several neighbours have the same type, and swapping two of those would still
  // compile.
  static const QuestPeriod day{"Daily",
                               1,
                               &U::GetDailyRewardIndex,
                               &U::SaveDailyRewardIndex,
                               &U::SaveDRProgress,
                               &U::GetDRClaimed,
                               &U::GetDRClaimedCount,
                               &U::SaveDRClaimed,
                               &U::DeleteDRClaimed,
                               &U::GetDRPopupShown,
                               &U::SaveDRPopupShown,
                               &U::DeleteDRPopupShown,
                               &U::GetDailyQuestTypeCounter,
                               &U::SaveDailyQuestTypeCounter,
                               &U::DeleteDailyQuestTypeCounter,
                               &U::GetStartTimer_Day,
                               &U::SetStartTimer_Day};
  static const QuestPeriod week{"Weekly",
                                7,
                                &U::GetWeeklyRewardIndex,
                                &U::SaveWeeklyRewardIndex,
                                &U::SaveWRProgress,
                                &U::GetWRClaimed,
                                &U::GetWRClaimedCount,
                                &U::SaveWRClaimed,
                                &U::DeleteWRClaimed,
                                &U::GetWRPopupShown,
                                &U::SaveWRPopupShown,
                                &U::DeleteWRPopupShown,
                                &U::GetWeeklyQuestTypeCounter,
                                &U::SaveWeeklyQuestTypeCounter,
                                &U::DeleteWeeklyQuestTypeCounter,
                                &U::GetStartTimer_Week,
                                &U::SetStartTimer_Week};
  // Every list other than DailyReward gets the weekly set.
  return list == QuestType::DailyReward ? day : week;
}

void QuestItem::Describe(Schema<QuestItem>& schema) {
  schema.RequiredFields<&QuestItem::type, &QuestItem::QuestText, &QuestItem::repeatCount, &QuestItem::rewardCount>();
}

void QuestsList::Describe(Schema<QuestsList>& schema) {
  schema.Fields<&QuestsList::DailyQuests, &QuestsList::WeeklyQuests>();
}

void QuestsManager::Describe(Schema<QuestsManager>& schema) {
  using Self = QuestsManager;
  schema.Extends<GenericSingleton>();
  schema.RequiredFields<&Self::dailyRewardSpawnParent, &Self::weeklyRewardSpawnParent, &Self::DR_itemToSpawn,
                        &Self::WR_itemToSpawn>();
}

void QuestsManager::OnEnable() {
  WhileEnabled(QuestActionDone, &QuestsManager::ActivityOccurred);
  // A timer that runs out while this is enabled begins a new period, since SpawnQuests passes true
  // to Spawn.
  WhileEnabled(TimeCalculator::TimerUp, &QuestsManager::SpawnQuests);
}

void QuestsManager::OnStart() {
  SpawnDailyRewardsIndexes();
  SpawnWeeklyRewardsIndexes();
  Coins()->Reset();
  Gems()->Reset();
}

bool QuestsManager::CheckIfNextDay() const { return QuestPeriod::Of(QuestType::DailyReward).IsOver(); }

bool QuestsManager::CheckIfNextWeek() const { return QuestPeriod::Of(QuestType::WeeklyReward).IsOver(); }

int QuestsManager::GetDailyActivityCount(QuestsType type) const {
  return Userprefs::Instance().GetDailyQuestTypeCounter(type);
}

int QuestsManager::GetWeeklyActivityCount(QuestsType type) const {
  return Userprefs::Instance().GetWeeklyQuestTypeCounter(type);
}

const std::vector<QuestItem>& QuestsManager::Quests(QuestType list) const {
  const QuestsList& all = *Content::Load<QuestsList>(kPath + "QuestsList");
  return list == QuestType::DailyReward ? all.DailyQuests : all.WeeklyQuests;
}

const TrophyRoadEconomy& QuestsManager::StarRoad() const {
  return *Content::Load<TrophyRoadEconomy>(kPath + "QuestsRewards");
}

int QuestsManager::GetRewardCount() const { return std::ssize(StarRoad().items); }

// Valid indexes run from 0 to GetRewardCount() - 1; at() checks the index instead of reading past
// the end.
TR_RewardTypes QuestsManager::GetRewardType(int index) const { return StarRoad().items.at(index).rewardType; }

int QuestsManager::GetRequiredStars(int index) const { return StarRoad().items.at(index).RequiredTrophies; }

std::optional<ObjectForUI> QuestsManager::GetItemsForDisplay(TR_RewardTypes type) const {
  const Ref<RewardBaseClass> definition = DefinitionOf(type);
  // Types other than coins and gems have no definition here and give an empty result.
  return definition ? definition->GetItemsForDisplay() : std::nullopt;
}

int QuestsManager::GetCoinsAmountToDisplay() const { return Coins()->GetCoinsAmountToDisplay(); }

int QuestsManager::GetGemsAmountToDisplay() const { return Gems()->GetGemsAmountToDisplay(); }

Ref<RewardBaseClass> QuestsManager::DefinitionOf(TR_RewardTypes type) const {
  if (type == TR_RewardTypes::Coins) return Coins();
  if (type == TR_RewardTypes::Gems) return Gems();
  return nullptr;
}

void QuestsManager::SpawnQuests(TimerType type) {
  if (type == TimerType::None) return;
  // None has been turned away above, so whatever is not Day stands for the week.
  Spawn(type == TimerType::Day ? QuestType::DailyReward : QuestType::WeeklyReward, true);
}

void QuestsManager::Spawn(QuestType list, bool isNewPeriod) {
  const bool isDaily = list == QuestType::DailyReward;
  const QuestPeriod& period = QuestPeriod::Of(list);
  const int slots = isDaily ? dailyRewardsSpawnCount : weeklyRewardsSpawnCount;
  // Must come before Roll: it empties every slot, so all the quests are drawn anew. Without a new
  // period Roll keeps the quests that still fit and fills only the gaps.
  if (isNewPeriod) StartPeriod(period, slots);
  Roll(period, slots, std::ssize(Quests(list)));

  const Ref<SceneObject> parent = isDaily ? dailyRewardSpawnParent : weeklyRewardSpawnParent;
  std::vector<Ref<QuestUIItem>>& rows = isDaily ? SpawnedDRList : SpawnedWRList;
  DestroyChildren(*parent);
  // The rows refer to the children just destroyed, and Count would otherwise go on walking them.
  rows.clear();
  for (int slot = 0; slot < slots; ++slot) {
    const int index = (Userprefs::Instance().*period.GetIndex)(slot);
    // A list shorter than the number of slots leaves some empty: 3 slots and 2 quests make 2 rows.
    if (index < 0) continue;
    rows.push_back(Instantiate(isDaily ? DR_itemToSpawn : WR_itemToSpawn, parent)->GetComponent<QuestUIItem>());
    // The row is given its slot and not its place in rows, since the two differ once an empty slot
    // has been skipped and the saved values go by slot.
    rows.back()->Init(Quests(list)[index], slot, list);
  }
  // Raised last, so that listeners find the new rows in place.
  QuestsUIManager::QuestsRenewed.Raise();
}

void QuestsManager::ActivityOccurred(QuestsType type) {
  Count(QuestType::DailyReward, type, SpawnedDRList);
  Count(QuestType::WeeklyReward, type, SpawnedWRList);
}

// Raises the counter by one for each action, whether or not a row asks for that type, and then
// looks through all the rows of the list.
void QuestsManager::Count(QuestType list, QuestsType type, const std::vector<Ref<QuestUIItem>>& rows) {
  Userprefs& prefs = Userprefs::Instance();
  const QuestPeriod& period = QuestPeriod::Of(list);
  (prefs.*period.SaveCounter)(type, (prefs.*period.GetCounter)(type) + 1);
  for (const Ref<QuestUIItem>& row : rows) {
    // Passes over rows short of their goal and those announced before. The mark is saved by slot,
    // so a finished quest is not announced again after a restart, until ClearSlot removes the
    // mark.
    if (row->GetObtainedStarsCount() < row->Quest().repeatCount || (prefs.*period.WasAnnounced)(row->myIndex)) continue;
    UIManager::Instance().InstantiatePopup(fmt::format("{} Quests", period.name), row->QuestText->text);
    ReportEvent(fmt::format("Quests:{}Quests:{}:Completed", period.name, row->Quest().type));
    (prefs.*period.SaveAnnounced)(row->myIndex);
    *QuestWasCompleted = true;
  }
}

}  // namespace game
