/*
 * Runs an emitter on a panel, pulls its particles towards an attractor if there is one, and
 * reports arrivals and the end. OnLateFrame advances the emitter and then sends the reports; Draw
 * takes its places from Positions, which matches the emitter's particles index by index.
 */
#include "engine/ui/visuals/panel_particles.h"

#include <algorithm>

#include "engine/base/math/ease.h"
#include "engine/content/schema.h"

namespace engine {
namespace {

const Registered<PanelParticles> registered;

}  // namespace

void PanelParticles::Describe(Schema<PanelParticles>& schema) {
  using Self = PanelParticles;
  schema.Extends<ParticleSettings>();
  schema.Fields<&Self::sprite, &Self::playOnEnable, &Self::realTime, &Self::attractor, &Self::attractAfter>();
  schema.Fields<&Self::onArrival, &Self::onFinished>();
  schema.Operations<&Self::Play, &Self::Stop>();
}

void PanelParticles::Stop() {
  ++stops_;
  emitter_.Stop();
  emitter_.Clear();
}

void PanelParticles::OnEnable() {
  if (playOnEnable) Play();
}

void PanelParticles::OnLateFrame(float) {
  if (!IsPlaying()) return;
  const float dt = Clock::Delta(realTime ? TimeBase::Real : TimeBase::Game);
  const auto endsNow = [dt](const Particle& particle) { return particle.age + dt >= particle.lifetime; };
  // Counted before Advance, while the ending particles are still there to be tested: at age 0.95
  // of 1 with a dt of 0.1, one counts as arriving.
  const auto arrivals = attractor ? std::ranges::count_if(emitter_.Particles(), endsNow) : 0;
  emitter_.Advance(dt);

  // Comparing counts also notices a Stop that was followed by a Play within the same report, which
  // IsPlaying would miss.
  const unsigned stopsBefore = stops_;
  for (int i = 0; i < arrivals && stops_ == stopsBefore; ++i) onArrival.Invoke(Object());
  if (!IsPlaying() && stops_ == stopsBefore) onFinished.Invoke(Object());
}

std::vector<Vec2> PanelParticles::Positions() const {
  const Vec2 goal = attractor ? Object().InverseTransformPoint(attractor->Position()) : Vec3(0);
  std::vector<Vec2> positions;
  for (const Particle& particle : emitter_.Particles()) {
    // With attractAfter at 0.4, a particle at 0.7 of its life gets 0.5, which InCubic turns into
    // an eighth of the way.
    const float drawnIn = attractor ? InverseLerp(attractAfter, 1, particle.age / particle.lifetime) : 0;
    positions.push_back(Lerp(Vec2(emitter_.LookOf(particle).position), goal, Eased(Ease::InCubic, drawnIn)));
  }
  return positions;
}

void PanelParticles::Draw(Painter& painter, const Area&) {
  const Placement whole = painter.GetPlacement();
  const std::vector<Vec2> positions = Positions();
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const Particle& particle = emitter_.Particles()[i];
    const Particle::Look look = emitter_.LookOf(particle);
    // On the way to an attractor the alpha is the particle's own, not that of its current look.
    const Color color = attractor ? look.color.WithAlpha(particle.color.a) : look.color;

    // One size for all, scaled, so that a sprite is painted only once.
    const float width = std::max(size.max, 1.0f);
    // Each particle starts from the saved placement, or the transforms would pile up from one to
    // the next.
    Placement placement = whole;
    placement.transform *= Compose2D(positions[i], look.angle, look.size / width);
    painter.SetPlacement(placement);
    const Area area = Area::Around({}, Vec2(width));
    if (sprite) {
      painter.DrawSprite(sprite.Get(), area, {.color = color});
    } else {
      const Area uv{SpriteAtlas::Uv(particle.sprite, {0, 0}), SpriteAtlas::Uv(particle.sprite, {1, 1})};
      painter.DrawTexture(SpriteAtlas::GetTexture(), uv, area, {.color = color});
    }
  }
}

}  // namespace engine
