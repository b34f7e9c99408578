#pragma once

#include <optional>
#include <string>

#include "engine/base/clock.h"

/// Dates and times as text, the same in every locale.
namespace engine {

/// The present moment with its offset from UTC: "2027-03-01T09:30:00.2500000+01:00".
std::string NowAsRoundTripText();

/// Reads such a text. The fraction may be left out; the offset may be "Z", or missing for local time.
std::optional<UtcTime> ParseRoundTripText(std::string_view text);

/// "2027-03-01".
std::string DateText(std::chrono::year_month_day date);
std::optional<std::chrono::year_month_day> ParseDate(std::string_view text);

}  // namespace engine
