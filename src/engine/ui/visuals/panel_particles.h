#pragma once

#include "engine/content/operations.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/ui/element.h"

namespace engine {

/// Particles on a panel, round its object's pivot. Hiding it stops and clears it, without a report.
class PanelParticles : public Element, public ParticleSettings {
 public:
  static void Describe(Schema<PanelParticles>& schema);

  Ref<Sprite> sprite;  ///< In place of the plain shapes.
  bool playOnEnable = true;
  bool realTime = false;

  /// Each particle flies there, from `attractAfter` of its life on, and arrives as its life ends.
  Ref<Transform> attractor;
  float attractAfter = 0.4f;

  OperationList onArrival;   ///< For each particle that reaches the attractor.
  OperationList onFinished;  ///< When the last particle has gone.

  void Play() { emitter_.Play(); }

  /// Takes away the living particles too, and reports nothing more.
  void Stop();

  bool IsPlaying() const { return emitter_.IsPlaying(); }

  /// Where each particle is, in its object's units.
  std::vector<Vec2> Positions() const;

  void Draw(Painter& painter, const Area&) override;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnLateFrame(float) override;

  ParticleEmitter emitter_{*this, ParticleEmitter::Space::Flat};
  unsigned stops_ = 0;  ///< A stop from within a report cancels those still due.
};

}  // namespace engine
