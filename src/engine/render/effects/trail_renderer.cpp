/*
 * Leaves timed marks behind a moving object and draws a ribbon through them. The marks are kept in
 * stretches, oldest first, one for each spell of emitting, so that a pause leaves a gap.
 * OnLateFrame drops old marks and adds new ones; Build reads width and colour from the age of each
 * mark.
 */
#include "engine/render/effects/trail_renderer.h"

#include "engine/content/schema.h"

namespace engine {
namespace {

constexpr float kMarkSpacing = 0.04f;

const Registered<TrailRenderer> registered;

}  // namespace

void TrailRenderer::Describe(Schema<TrailRenderer>& schema) {
  using Self = TrailRenderer;
  schema.Extends<EffectRenderer>();
  schema.Fields<&Self::emitting, &Self::seconds, &Self::width, &Self::endWidth, &Self::color, &Self::endColor,
                &Self::lying>();
  schema.Operations<&Self::Clear>();
}

void TrailRenderer::OnLateFrame(float) {
  const double now = Clock::Time();
  while (!stretches_.empty() && now - stretches_.front().front().time > seconds) {
    stretches_.front().pop_front();
    // Stretches are removed once empty, so front and back always find a mark.
    if (stretches_.front().empty()) stretches_.pop_front();
  }

  // The exchange stands first because it must run even when no stretch is left.
  const bool continues = std::exchange(wasEmitting_, emitting) && !stretches_.empty();
  if (!emitting) return;
  const Mark here{Object().Position(), now};
  if (!continues) {
    stretches_.push_back({here});
  } else if (glm::distance(stretches_.back().back().position, here.position) >= kMarkSpacing) {
    stretches_.back().push_back(here);
  }
}

void TrailRenderer::Build(Geometry& geometry, const View& view) const {
  constexpr std::array kAcross{-0.5f, -0.35f, 0.35f, 0.5f};  // The outer strips soften its edges.
  const Vec3 eye = view.Eye();
  for (const Stretch& marks : stretches_) {
    const int last = std::ssize(marks) - 1;
    // A single mark has no heading and makes no strip.
    if (last == 0) continue;
    geometry.AddGrid(kAcross.size() - 1, last, [&](int column, int row) {
      const Mark& mark = marks[row];
      const float age = (Clock::Time() - mark.time) / seconds;
      // Taken between both neighbours, which smooths corners; at either end the mark itself stands
      // in for the missing one.
      const Vec3 heading = marks[std::min(row + 1, last)].position - marks[std::max(row - 1, 0)].position;
      const Vec3 side = Normalized(glm::cross(heading, lying ? kUp : eye - mark.position));
      const Color shade = Lerp(color, endColor, age);
      return Geometry::Point{mark.position + side * kAcross[column] * Lerp(width, endWidth, age),
                             std::abs(kAcross[column]) == 0.5f ? shade.WithAlpha(0) : shade};
    });
  }
}

}  // namespace engine
