// The accessors of Userprefs that only name a key.

#include "game/core/campaign/game_data.h"
#include "game/core/saved/userprefs.h"

namespace game {
namespace {

using Date = std::chrono::year_month_day;

// The text of a key is the save format: change one here or in the patterns below, and values
// already stored under it are no longer found. These objects are const because the key is fixed,
// while an assignment writes through to the store. "Pipkin" is what reads as the name until one is
// stored.
const Saved<std::string> kPlayerName{"PlayerName", "Pipkin"};
const Saved<int> kTrophies{"Trophies"};
const Saved<int> kTrophiesToAdd{"TrophiesToAdd"};
const Saved<int> kStars{"Stars"};
const Saved<int> kRemoveAdsWatchCount{"RemoveAdsWatchCount"};

// Made anew on each call, so that GameData is asked for the default when the balance is used and
// not while the globals of the program are being initialised.
Saved<float> Cash() { return Saved<float>("Cash", GameData::Data().defaultCash); }
Saved<float> Gems() { return Saved<float>("Gems", GameData::Data().defaultGems); }

// Fills in the pattern to get the key, so `Key("{}_{}_Progress", "DR", 2)` stands for the saved
// int "DR_2_Progress". The type comes first and defaults to int, so a flag has to ask for
// `Key<bool>`, while the types of the pieces are deduced.
template <class T = int, class... Pieces>
Saved<T> Key(fmt::format_string<Pieces...> pattern, Pieces&&... pieces) {
  return Saved<T>(fmt::format(pattern, std::forward<Pieces>(pieces)...));
}

// A claim is told by the presence of its key and not by its value, so it has to be tested with
// Exists.
Saved<int> TrophyClaim(int index, TR_RewardTypes type) { return Key("TR_{}{}", type, index); }
Saved<bool> TrophyVideo(int index) { return Key<bool>("TR_AdItem_{}", index); }
// The star road's claims begin with "Quests_", one letter away from the "Quest_" of the quest
// counters below.
Saved<int> StarClaim(int index, TR_RewardTypes type) { return Key("Quests_{}{}", type, index); }
Saved<int> PowerUpOpened(PowerUps power) { return Key("Powerup:{}:Clicked", power); }
Saved<bool> PowerUpUnlocked(PowerUps power) { return Key<bool>("Powerup:{}:Unlocked", power); }
Saved<bool> Bought(CustomTypes slot, int variation) { return Key<bool>("{}{}_Bought", slot, variation); }
// One key for each slot, so a new choice replaces the one before, whereas Bought has a key for
// each variation.
Saved<int> Worn(CustomTypes slot) { return Key("{}_LastSelected", slot); }

// `period` is "DR" or "WR", which alone keeps the day's slots apart from the week's: slot 0 is
// "DR_0" in one and "WR_0" in the other.
Saved<int> QuestSlot(const char* period, int index) { return Saved(fmt::format("{}_{}", period, index), -1); }
Saved<int> QuestProgress(const char* period, int index) { return Key("{}_{}_Progress", period, index); }
// This key does two jobs: its presence says that the slot is claimed, and its value is the count.
// A stored count of 0 therefore still reads as claimed.
Saved<int> QuestClaim(const char* period, int index) { return Key("{}_{}_Claimed", period, index); }
// The index comes last here, as in "DR_Popup_2", unlike in the two keys above.
Saved<int> QuestPopup(const char* period, int index) { return Key("{}_Popup_{}", period, index); }
// The periods are "Daily" and "Weekly" here. Passing "DR" would quietly open a different key.
Saved<int> QuestCounter(const char* period, QuestsType type) { return Key("Quest_{}_{}", period, type); }

/// Numbers that form no date count as missing.
Date ReadDate(const std::string& period, Date fallback) {
  // Each part that is missing takes the fallback's own, so with nothing stored the three add up to
  // the fallback.
  const int year = Saved(period + "_Year", static_cast<int>(fallback.year()));
  // The type is spelled out because the default is unsigned here, while the stored parts are ints.
  const int month = Saved<int>(period + "_Month", static_cast<unsigned>(fallback.month()));
  const int day = Saved<int>(period + "_Day", static_cast<unsigned>(fallback.day()));
  // The calendar's own types would wrap a number that is far too large into one that fits.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return fallback;
  const Date date = std::chrono::year(year) / month / day;
  // The ranges above still let through days that their month lacks: 2024, 2 and 30 pass them, but
  // ok() is false and the fallback is returned.
  return date.ok() ? date : fallback;
}

// The three suffixes must match those in ReadDate. For "Week" and 13 February 2024 this stores
// Week_Year = 2024, Week_Month = 2 and Week_Day = 13. Nothing is checked here, since ReadDate
// judges the numbers when they come back.
void WriteDate(const char* period, Date date) {
  Key("{}_Year", period) = static_cast<int>(date.year());
  Key("{}_Month", period) = static_cast<unsigned>(date.month());
  Key("{}_Day", period) = static_cast<unsigned>(date.day());
}

}  // namespace

// A balance below zero is stored as it is and only reads as zero: after SaveCurrency(-5) this
// gives 0. Gems work in the same way.
float Userprefs::GetCurrency() { return std::max(0.f, Cash().Get()); }
void Userprefs::SaveCurrency(float amount) { Cash() = amount; }
float Userprefs::GetGems() { return std::max(0.f, Gems().Get()); }
void Userprefs::SaveGems(float amount) { Gems() = amount; }

std::string Userprefs::GetPlayerName() const { return kPlayerName; }
void Userprefs::SetPlayerName(const std::string& playerName) { kPlayerName = playerName; }
// The default name does not count, so this stays false until a name has been stored.
bool Userprefs::HasPlayerName() const { return kPlayerName.Exists(); }

int Userprefs::GetTrophies() { return kTrophies; }
void Userprefs::SaveTrophies(int amount) { kTrophies = amount; }
int Userprefs::GetTrophiesToAdd() { return kTrophiesToAdd; }
void Userprefs::SaveTrophiesToAdd(int amount) { kTrophiesToAdd = amount; }

bool Userprefs::GetTRRewardStatus(int index, TR_RewardTypes type) const { return TrophyClaim(index, type).Exists(); }
// The 0 is only a marker that brings the key into being. Reading it back as a value would tell
// nothing.
void Userprefs::SetTRRewardStatus(int index, TR_RewardTypes type) { TrophyClaim(index, type) = 0; }
void Userprefs::SetTRXPStatus(int index, bool status) { Key<bool>("TR_XPItem_{}", index) = status; }
bool Userprefs::GetTRRewardAdStatus(int index) const { return TrophyVideo(index); }
// Unlike a claim, this is a real flag, which can be set back to false.
void Userprefs::SetTRRewardAdStatus(int index, bool status) { TrophyVideo(index) = status; }
bool Userprefs::GetQuestsRewardStatus(int index, TR_RewardTypes type) const { return StarClaim(index, type).Exists(); }
void Userprefs::SetQuestsRewardStatus(int index, TR_RewardTypes type) { StarClaim(index, type) = 0; }
int Userprefs::GetStars() { return kStars; }
void Userprefs::SaveStars(int amount) { kStars = amount; }

int Userprefs::GetDailyRewardIndex(int index) const { return QuestSlot("DR", index); }
void Userprefs::SaveDailyRewardIndex(int index, int value) { QuestSlot("DR", index) = value; }
int Userprefs::GetDRProgress(int index) const { return QuestProgress("DR", index); }
void Userprefs::SaveDRProgress(int index, int count) { QuestProgress("DR", index) = count; }
bool Userprefs::GetDRClaimed(int index) const { return QuestClaim("DR", index).Exists(); }
int Userprefs::GetDRClaimedCount(int index) const { return QuestClaim("DR", index); }
void Userprefs::SaveDRClaimed(int index, int count) { QuestClaim("DR", index) = count; }
// Takes away the claim and its count together. Saving a count of 0 instead would leave the slot
// claimed.
void Userprefs::DeleteDRClaimed(int index) { QuestClaim("DR", index).Delete(); }
bool Userprefs::GetDRPopupShown(int index) const { return QuestPopup("DR", index).Exists(); }
// As with the claims, only the presence of the key is read, so taking the mark back needs Delete.
void Userprefs::SaveDRPopupShown(int index) { QuestPopup("DR", index) = 1; }
void Userprefs::DeleteDRPopupShown(int index) { QuestPopup("DR", index).Delete(); }
int Userprefs::GetDailyQuestTypeCounter(QuestsType type) const { return QuestCounter("Daily", type); }
void Userprefs::SaveDailyQuestTypeCounter(QuestsType type, int count) { QuestCounter("Daily", type) = count; }
void Userprefs::DeleteDailyQuestTypeCounter(QuestsType type) { QuestCounter("Daily", type).Delete(); }
// The fallback is the earliest date that ReadDate accepts, so a player without a stored day seems
// to have started long ago.
Date Userprefs::GetStartTimer_Day() const { return ReadDate("Day", std::chrono::year(1) / 1 / 1); }
void Userprefs::SetStartTimer_Day(Date date) { WriteDate("Day", date); }

int Userprefs::GetWeeklyRewardIndex(int index) const { return QuestSlot("WR", index); }
void Userprefs::SaveWeeklyRewardIndex(int index, int value) { QuestSlot("WR", index) = value; }
int Userprefs::GetWRProgress(int index) const { return QuestProgress("WR", index); }
void Userprefs::SaveWRProgress(int index, int count) { QuestProgress("WR", index) = count; }
bool Userprefs::GetWRClaimed(int index) const { return QuestClaim("WR", index).Exists(); }
int Userprefs::GetWRClaimedCount(int index) const { return QuestClaim("WR", index); }
void Userprefs::SaveWRClaimed(int index, int count) { QuestClaim("WR", index) = count; }
void Userprefs::DeleteWRClaimed(int index) { QuestClaim("WR", index).Delete(); }
bool Userprefs::GetWRPopupShown(int index) const { return QuestPopup("WR", index).Exists(); }
void Userprefs::SaveWRPopupShown(int index) { QuestPopup("WR", index) = 1; }
void Userprefs::DeleteWRPopupShown(int index) { QuestPopup("WR", index).Delete(); }
int Userprefs::GetWeeklyQuestTypeCounter(QuestsType type) const { return QuestCounter("Weekly", type); }
void Userprefs::SaveWeeklyQuestTypeCounter(QuestsType type, int count) { QuestCounter("Weekly", type) = count; }
void Userprefs::DeleteWeeklyQuestTypeCounter(QuestsType type) { QuestCounter("Weekly", type).Delete(); }
// Without a usable stored date, the week counts as begun on 13 February 2024, a Tuesday.
Date Userprefs::GetStartTimer_Week() const { return ReadDate("Week", std::chrono::year(2024) / 2 / 13); }
void Userprefs::SetStartTimer_Week(Date date) { WriteDate("Week", date); }

bool Userprefs::IsPowerUpUnlocked(PowerUps power) const { return PowerUpUnlocked(power); }
void Userprefs::SetPowerUpUnlocked(PowerUps power) { PowerUpUnlocked(power) = true; }
bool Userprefs::WasButtonClicked(PowerUps pwrupType) const { return PowerUpOpened(pwrupType).Exists(); }
// This mark is separate from the unlocking above: a power-up can be unlocked while its button has
// not been clicked yet.
void Userprefs::SetPwrUpButtonClickedState(PowerUps pwrupType) { PowerUpOpened(pwrupType) = 1; }

bool Userprefs::GetCustomBought(CustomTypes variationType, int variationID) const {
  return Bought(variationType, variationID);
}
void Userprefs::SetCustomBought(CustomTypes variationType, int variationID, bool value) {
  Bought(variationType, variationID) = value;
}
int Userprefs::GetCustomLastSelected(CustomTypes variationType) const { return Worn(variationType); }
void Userprefs::SetCustomLastSelected(CustomTypes variationType, int lastSelected) {
  Worn(variationType) = lastSelected;
}

int Userprefs::GetRemoveAdsWatchCount() const { return kRemoveAdsWatchCount; }
void Userprefs::SetRemoveAdsWatchCount(int count) { kRemoveAdsWatchCount = count; }

}  // namespace game
