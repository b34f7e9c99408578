/*
 * Works out a sum by recursive descent: Sum reads its operands through Product, and Product
 * through Factor, which comes back to Sum for brackets. They share one view of the unread text,
 * which shrinks as tokens are taken. An operand that cannot be read becomes NaN, and Calculate
 * turns a result that is not finite, or leftover text, into a DataError.
 */
#include "engine/content/arithmetic.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include "engine/base/text/text.h"

namespace engine {
namespace {

constexpr std::size_t kMaxLength = 1000;  // Bounds the recursion too.
constexpr double kDegree = std::numbers::pi / 180;

constexpr std::pair<std::string_view, double (*)(double)> kFunctions[] = {
    {"(", [](double x) { return x; }},
    {"sin(", [](double x) { return std::sin(x * kDegree); }},
    {"cos(", [](double x) { return std::cos(x * kDegree); }},
    {"sqrt(", [](double x) { return std::sqrt(x); }},
    {"abs(", [](double x) { return std::abs(x); }},
    {"floor(", [](double x) { return std::floor(x); }},
};

/// Whatever it cannot read comes out as not-a-number.
struct Calculator {
  std::string_view rest;

  bool Take(std::string_view token) {
    // Trims even if the token does not match, since from_chars in Factor skips no leading blanks.
    rest = Trim(rest);
    if (!rest.starts_with(token)) return false;
    rest.remove_prefix(token.size());
    return true;
  }

  double Sum() {
    // Looping makes it group from the left: "10 - 4 - 3" is 3, not 9.
    for (double value = Product();;) {
      if (Take("+")) {
        value += Product();
      } else if (Take("-")) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  double Product() {
    for (double value = Factor();;) {
      if (Take("*")) {
        value *= Factor();
      } else if (Take("/")) {
        value /= Factor();
      } else if (Take("%")) {
        value = std::fmod(value, Factor());
      } else {
        return value;
      }
    }
  }

  double Factor() {
    if (Take("-")) return -Factor();
    for (const auto& [opening, function] : kFunctions) {
      if (!Take(opening)) continue;
      const double inner = Sum();
      return Take(")") ? function(inner) : NAN;
    }
    double number = NAN;
    // On failure from_chars leaves `number` as NaN, and takes no text unless the number was merely
    // out of range.
    rest.remove_prefix(std::from_chars(rest.data(), rest.data() + rest.size(), number).ptr - rest.data());
    return number;
  }
};

}  // namespace

double Calculate(std::string_view sum, const Location& where) {
  Calculator calculator{sum};
  const double value = sum.size() <= kMaxLength ? calculator.Sum() : NAN;
  if (!calculator.rest.empty() || !std::isfinite(value))
    throw DataError(where, fmt::format("cannot work out '{}'", sum));
  return value;
}

}  // namespace engine
