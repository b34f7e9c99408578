/*
 * Writes and reads dates and times in one fixed layout. Reading goes in two steps: StartsWithForm
 * checks that digits and separators stand where they should, and only then does Digits pick
 * numbers out by position. Ranges are checked after that, and a text that fails anywhere gives an
 * empty optional. ParseRoundTripText leaves the date part to ParseDate and the end to ParseOffset.
 */
#include "engine/base/text/time_text.h"

#include <fmt/format.h>

#include "engine/base/text/text.h"

namespace engine {
namespace {

using namespace std::chrono;

minutes LocalOffset() {
  // The clocks are read one after the other, so the difference can be slightly off; rounding to
  // minutes removes that.
  return round<minutes>(Clock::LocalNow().time_since_epoch() - Clock::UtcNow().time_since_epoch());
}

/// In `form`, a 9 stands for any digit.
bool StartsWithForm(std::string_view text, std::string_view form) {
  const auto fits = [](char wanted, char found) {
    return wanted == '9' ? found >= '0' && found <= '9' : found == wanted;
  };
  return text.size() >= form.size() && std::equal(form.begin(), form.end(), text.begin(), fits);
}

// NOLINTNEXTLINE(bugprone-unchecked-optional-access): only read once StartsWithForm has matched digits there
int Digits(std::string_view text, int at, int count = 2) { return *ParseNumber<int>(text.substr(at, count)); }

std::optional<minutes> ParseOffset(std::string_view text) {
  if (text.empty()) return LocalOffset();
  if (text == "Z") return minutes(0);
  if (text.size() != 6 || !(StartsWithForm(text, "+99:99") || StartsWithForm(text, "-99:99"))) return std::nullopt;
  // The sign applies to the sum, so "-05:30" gives -330 minutes and not -270.
  return (hours(Digits(text, 1)) + minutes(Digits(text, 4))) * (text[0] == '-' ? -1 : 1);
}

}  // namespace

std::string NowAsRoundTripText() {
  const LocalTime now = Clock::LocalNow();
  const local_days day = floor<days>(now);
  const hh_mm_ss time(now - day);
  const hh_mm_ss offset(LocalOffset());
  // The parts of a negative hh_mm_ss are themselves positive, so the sign is written apart: -330
  // minutes becomes "-05:30".
  return fmt::format("{}T{:02}:{:02}:{:02}.{:03}0000{}{:02}:{:02}", DateText(year_month_day(day)), time.hours().count(),
                     time.minutes().count(), time.seconds().count(), time.subseconds().count(),
                     offset.is_negative() ? '-' : '+', offset.hours().count(), offset.minutes().count());
}

std::optional<UtcTime> ParseRoundTripText(std::string_view text) {
  constexpr std::string_view kForm = "9999-99-99T99:99:99";
  if (!StartsWithForm(text, kForm)) return std::nullopt;

  // The search starts behind the seconds, since the hyphens of the date would match as well. With
  // no offset the position is the end of the text, which leaves ParseOffset an empty piece.
  const std::size_t offsetAt = std::min(text.find_first_of("Z+-", kForm.size()), text.size());
  const std::optional<year_month_day> date = ParseDate(text.substr(0, 10));
  const std::optional<double> second = ParseNumber<double>(text.substr(17, offsetAt - 17));
  const std::optional<minutes> offset = ParseOffset(text.substr(offsetAt));
  const hours hour(Digits(text, 11));
  const minutes minute(Digits(text, 14));
  // The form lets any digits through, such as hour 99, so the ranges are checked here. A leap
  // second, written as 60, is refused.
  if (!date || !second || !offset || hour >= 24h || minute >= 60min || *second >= 60) return std::nullopt;
  // Local time is ahead of UTC by the offset, hence the minus: 09:30 at +01:00 is 08:30 UTC.
  return sys_days(*date) + hour + minute + round<milliseconds>(duration<double>(*second)) - *offset;
}

std::string DateText(year_month_day date) {
  return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()));
}

std::optional<year_month_day> ParseDate(std::string_view text) {
  if (text.size() != 10 || !StartsWithForm(text, "9999-99-99")) return std::nullopt;
  const year_month_day date = year(Digits(text, 0, 4)) / Digits(text, 5) / Digits(text, 8);
  // Refuses days that the calendar lacks, such as 2027-02-30.
  return date.ok() ? std::optional(date) : std::nullopt;
}

}  // namespace engine
