#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace game {

/// The saved run of daily claims that the calendars share: the local date of the last claim and the days claimed.
struct DailyClaims {
  using Date = std::chrono::year_month_day;

  std::string lastClaimedDateKey = "LastClaimedDate";
  std::string lastClaimedDayKey = "LastClaimedDay";

  static Date Today();

  /// None when nothing has been claimed in this run, or when the saved text is not a date.
  std::optional<Date> LastClaimedDate() const;
  int LastClaimedDay() const;

  bool HasClaimedToday() const { return LastClaimedDate() == Today(); }

  /// More than one whole day has passed since the last claim, so a day went by without one.
  bool MissedADay() const;

  /// Today is claimed, as the run's `day`-th.
  void Record(int day) const;
  void Clear() const;
};

}  // namespace game
