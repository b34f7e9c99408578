/*
 * Builds up to three flat arcs from the object's placement: a halo, a full track and the filled
 * part, which share one routine and differ in turns, colour and profile.
 */
#include "engine/render/effects/fill_ring.h"

#include "engine/content/schema.h"

namespace engine {
namespace {

constexpr float kSpokes = 48;
constexpr float kSoftEdge = 0.012f;

const Registered<FillRing> registered;

/// `profile` holds a radius and an opacity for each circle.
void AddArc(Geometry& geometry, const Mat4& placement, float turns, Color color, const std::array<Vec2, 4>& profile) {
  if (turns == 0 || color.a == 0) return;
  // A fill of 0.3 gives 14.4, so 15 spokes; the last still ends at exactly 0.3 turns, since the
  // angle is shared out among them.
  const int spokes = std::ceil(turns * kSpokes);
  geometry.AddGrid(spokes, profile.size() - 1, [&](int spoke, int circle) {
    const Vec3 local = YawDirection(360 * turns * spoke / spokes) * std::max(profile[circle].x, 0.0f);
    return Geometry::Point{placement * Vec4(local, 1), color.WithAlpha(color.a * profile[circle].y)};
  });
}

}  // namespace

void FillRing::Describe(Schema<FillRing>& schema) {
  using Self = FillRing;
  schema.Extends<EffectRenderer>();
  schema.Fields<&Self::radius, &Self::width, &Self::color, &Self::trackColor, &Self::halo, &Self::fillAmount_>();
}

void FillRing::Build(Geometry& geometry, const View&) const {
  const Mat4& placement = Object().LocalToWorld();
  const float inner = radius - width;
  // Radius 0.5 and width 0.1 give circles at 0.388, 0.4, 0.488 and 0.5, opaque between the middle
  // two.
  const std::array<Vec2, 4> band{{{inner - kSoftEdge, 0}, {inner, 1}, {radius - kSoftEdge, 1}, {radius, 0}}};
  AddArc(geometry, placement, 1, halo, {{{0, 0.3f}, {radius, 0.9f}, {radius * 1.2f, 0.4f}, {radius * 1.55f, 0}}});
  AddArc(geometry, placement, 1, trackColor, band);
  AddArc(geometry, placement, FillAmount(), color, band);
}

}  // namespace engine
