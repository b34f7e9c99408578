#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The whole text as a finite number, read the same way in every locale.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::string_view Trim(std::string_view text);

/// Empty pieces are kept.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// `*` stands for any run of characters and `?` for one.
bool MatchesGlob(std::string_view glob, std::string_view text);

/// " (did you mean 'speed'?)" if one of `known` is close to `wrong`, else nothing.
std::string Suggestion(std::string_view wrong, const std::vector<std::string_view>& known);

}  // namespace engine
