#include "engine/physics/simulation/pairs.h"

#include <algorithm>

#include "engine/physics/simulation/body.h"

namespace engine::simulation {
namespace {

Vec3 VelocityOf(const Shape& shape) { return shape.body ? shape.body->velocity : Vec3(0); }

float RimSpeedOf(const Shape& shape) {
  return shape.body ? glm::length(shape.body->spin) * glm::length(shape.localBounds.Size()) / 2 : 0;
}

std::vector<Gap> SortedGaps(const Pair& pair, float within) {
  std::vector<Gap> gaps;
  FindGaps(*pair.first, *pair.second, within, gaps);
  std::ranges::stable_sort(gaps, {}, &Gap::width);
  return gaps;
}

/// Starting from the last step's answer keeps a stack steady.
float ImpulseNear(const std::vector<Support>& supports, const Gap& gap) {
  for (const Support& support : supports) {
    if (glm::distance(support.point, gap.point) < kSkin) return support.impulse;
  }
  return 0;
}

/// Whether `gap` is on an edge that does not stand out of the surface at `nearer`.
bool IsFlush(const Gap& gap, const Gap& nearer) {
  return nearer.width < gap.width && glm::dot(gap.normal, nearer.normal) < 0.99999f &&
         glm::dot(gap.point - nearer.point, nearer.normal) < 0.002f;
}

}  // namespace

// Supports reach ahead as far as the shapes can travel, so nothing sinks in or passes through, however fast.
void FindSupports(Pair& pair, float dt) {
  const Vec3 travel = (VelocityOf(*pair.first) - VelocityOf(*pair.second)) * dt;
  const float near = 2 * kSkin + (RimSpeedOf(*pair.first) + RimSpeedOf(*pair.second)) * dt;
  std::vector<Gap> gaps = SortedGaps(pair, near + glm::length(travel));
  const bool passesBy = !gaps.empty() && gaps.front().width > near && !CastShape(*pair.first, {}, travel, *pair.second);
  if (passesBy) gaps.clear();

  std::vector<Support> supports;
  supports.reserve(gaps.size());
  for (const Gap& gap : gaps) supports.push_back({gap, ImpulseNear(pair.supports, gap)});
  pair.supports = std::move(supports);
  pair.settled = false;
  pair.touching = !gaps.empty() && gaps.front().width < (pair.announced ? 2 * kSkin : kSkin);
}

void SmoothSeams(std::span<Pair* const> pairs) {
  std::vector<Gap> surfaces;
  for (const Pair* pair : pairs) {
    const Body* other = pair->second->body;
    if (other && !other->owner.isKinematic) continue;
    surfaces.insert(surfaces.end(), pair->supports.begin(), pair->supports.end());
  }
  for (Pair* pair : pairs) {
    // A flat side may truly lean on two edges that lie in its own plane.
    const bool round = pair->first->form.kind == Form::Kind::Round;
    std::erase_if(pair->supports, [&](const Gap& gap) {
      return (round || gap.width > 0.001f) &&
             std::ranges::any_of(surfaces, [&](const Gap& nearer) { return IsFlush(gap, nearer); });
    });
  }
}

void FindTouch(Pair& pair, Vec3 relativeTravel) {
  if (std::exchange(pair.settled, true) && !pair.first->changed && !pair.second->changed) return;
  pair.supports.clear();
  if (pair.isTrigger) {
    pair.touching = Overlap(*pair.first, *pair.second);
  } else {
    for (const Gap& gap : SortedGaps(pair, pair.announced ? 2 * kSkin : kSkin)) pair.supports.push_back({gap});
    pair.touching = !pair.supports.empty();
  }
  if (pair.touching || pair.announced || relativeTravel == Vec3(0)) return;
  if (const std::optional<Impact> impact = CastShape(*pair.first, -relativeTravel, relativeTravel, *pair.second)) {
    pair.touching = true;
    pair.settled = false;
    pair.supports.push_back({{impact->point, impact->normal, 0}});
  }
}

}  // namespace engine::simulation
