#pragma once

#include "engine/render/effects/effect_renderer.h"
#include "engine/render/effects/particle_emitter.h"

namespace engine {

/// Particles in the world. Play, Stop, Clear and IsPlaying take in the systems on the objects below too, so that an
/// effect of several is handled by its root. Hiding one stops and clears it.
class ParticleSystem : public EffectRenderer, public ParticleSettings {
 public:
  static void Describe(Schema<ParticleSystem>& schema);

  enum class Facing { Camera, Up, Motion };
  enum class Ending { Stay, Hide, Destroy };

  bool playOnEnable = true;
  bool worldSpace = false;  ///< Particles stay behind when the object moves.
  bool realTime = false;
  Facing facing = Facing::Camera;
  Ending whenDone = Ending::Stay;  ///< What becomes of the object.

  void Play();
  void Stop();
  void Clear();
  bool IsPlaying() const;

  /// These are of this system alone.
  void Emit(int count);
  int ParticleCount() const { return static_cast<int>(emitter_.Particles().size()); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame(float) override;
  void Build(Geometry& geometry, const View& view) const override;

  std::vector<Ref<ParticleSystem>> Family() const;
  Mat4 BirthPlacement() const { return worldSpace ? Object().LocalToWorld() : Mat4(1); }

  ParticleEmitter emitter_{*this};
  bool endingIsDue_ = false;
};

}  // namespace engine
