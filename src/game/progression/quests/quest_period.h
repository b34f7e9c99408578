/*
 * Describes a quest list by its length in days and a set of pointers to the Userprefs methods that
 * read and write its values. Of returns the set for a list, and callers apply it to the one
 * Userprefs object, as in (prefs.*period.GetIndex)(slot).
 */
#pragma once

#include "game/core/saved/userprefs.h"
#include "game/progression/quests/quests_manager.h"

namespace game {

/// The saved state of the day's quests or of the week's, so that the rules are written once for both.
struct QuestPeriod {
  using Date = std::chrono::year_month_day;

  static const QuestPeriod& Of(QuestType list);
  static Date Today() { return Date(std::chrono::floor<std::chrono::days>(Clock::LocalNow())); }

  const char* name;
  int days;
  // Takes a slot and gives the index of its quest in the list, negative when the slot is empty.
  int (Userprefs::*GetIndex)(int) const;
  void (Userprefs::*SaveIndex)(int, int);
  void (Userprefs::*SaveProgress)(int, int);
  bool (Userprefs::*IsClaimed)(int) const;
  int (Userprefs::*GetClaimed)(int) const;
  void (Userprefs::*SaveClaimed)(int, int);
  void (Userprefs::*DeleteClaimed)(int);
  bool (Userprefs::*WasAnnounced)(int) const;
  void (Userprefs::*SaveAnnounced)(int);
  void (Userprefs::*DeleteAnnounced)(int);
  // Counters are kept by kind of action and not by slot, so quests on the same action share one.
  int (Userprefs::*GetCounter)(QuestsType) const;
  void (Userprefs::*SaveCounter)(QuestsType, int);
  void (Userprefs::*DeleteCounter)(QuestsType);
  Date (Userprefs::*GetStart)() const;
  void (Userprefs::*SaveStart)(Date);

  // Compares local dates, not hours: a daily period begun at 23:50 is over ten minutes later, and
  // a weekly one begun on a Monday is over the next Monday.
  bool IsOver() const {
    return std::chrono::local_days(Today()) >=
           std::chrono::local_days((Userprefs::Instance().*GetStart)()) + std::chrono::days(days);
  }
};

}  // namespace game
