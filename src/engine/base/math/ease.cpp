/*
 * Turns an easing kind and a time into a progress by looking up one "in" function per family and
 * mirroring it for the other forms.
 */
#include "engine/base/math/ease.h"

#include <cstdlib>

#include "engine/base/math/math.h"

namespace engine {
namespace {

float OutBounce(float t) {
  const auto arc = [&](float centre, float top) { return 7.5625f * (t - centre / 2.75f) * (t - centre / 2.75f) + top; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

/// The "in" form of each family, in the order of Ease. The other two forms are its mirror images.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - Cos(t * 90); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return -std::exp2(10 * t - 10) * Sin((10 * t - 10.75f) * 120); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return 1 - OutBounce(1 - t); },
};

}  // namespace

float Eased(Ease ease, float t) {
  t = Clamp01(t);
  // The ends are returned exactly because some families miss them: InExpo at 0 would give 2^-10,
  // not 0.
  if (ease == Ease::Linear || t == 0 || t == 1) return t;
  // The table relies on three enumerators per family after Linear. OutQuad is 5, so 4 / 3 gives
  // family 1, the square, and remainder 1, the "out" form.
  const auto [family, form] = std::div(static_cast<int>(ease) - 1, 3);
  const auto in = kFamilies[family];
  if (form == 0) return in(t);
  if (form == 1) return 1 - in(1 - t);
  // Each half runs the "in" form at double speed and half height. InOutQuad at 0.75 gives 1 - 0.5
  // * 0.5 / 2 = 0.875.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace engine
