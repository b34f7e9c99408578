/*
 * Keeps a run of daily claims as two saved values, a local date and a day count, which Record and
 * Clear change together so that they describe the same claim.
 */
#include "game/progression/daily/daily_claims.h"

#include "engine/base/text/time_text.h"
#include "game/core/saved/saved.h"

namespace game {

DailyClaims::Date DailyClaims::Today() {
  return Date(std::chrono::floor<std::chrono::days>(engine::Clock::LocalNow()));
}

std::optional<DailyClaims::Date> DailyClaims::LastClaimedDate() const {
  return engine::ParseDate(Saved<std::string>(lastClaimedDateKey).Get());
}

// A day below the first, which no claim writes, counts as none claimed.
int DailyClaims::LastClaimedDay() const { return std::max(0, Saved<int>(lastClaimedDayKey, 0).Get()); }

bool DailyClaims::MissedADay() const {
  const std::optional<Date> last = LastClaimedDate();
  // Time is counted from midnight at the start of the claimed day. After a claim on Monday,
  // however late, all of Tuesday is under two days, and the run counts as missed from Wednesday
  // 00:00.
  return last && engine::Clock::LocalNow() - std::chrono::local_days(*last) >= std::chrono::days(2);
}

void DailyClaims::Record(int day) const {
  Saved<std::string>{lastClaimedDateKey} = engine::DateText(Today());
  Saved<int>{lastClaimedDayKey} = day;
}

void DailyClaims::Clear() const {
  Saved<std::string>{lastClaimedDateKey} = "";
  Saved<int>{lastClaimedDayKey} = 0;
}

}  // namespace game
