#pragma once

#include "engine/base/math/color.h"
#include "engine/base/math/curve.h"
#include "engine/content/types.h"
#include "engine/render/effects/sprite_atlas.h"

namespace engine {

template <class T>
class Schema;

/// A number that each particle draws for itself, written `2` or `[1, 3]`.
struct Span {
  float min = 0;
  float max = min;

  void Read(const Node& node, ReadContext);
  float Pick() const;
};

/// What an emitter gives off. Lengths are metres in the world and screen units on a panel.
struct ParticleSettings {
  static void Describe(Schema<ParticleSettings>& schema);

  struct Burst {
    static void Describe(Schema<Burst>& schema);

    int count = 1;
    float time = 0;  ///< Into each round.
  };

  /// Discs and rings lie across `direction`; on a panel they lie in it.
  enum class Source { Point, Sphere, Disc, Ring, Box };

  float delay = 0;
  float duration = 1;  ///< Of one round.
  bool looping = false;
  float rate = 0;  ///< Particles a second.
  float ratePerMetre = 0;
  std::vector<Burst> bursts;
  int maxParticles = 300;

  Source shape = Source::Point;
  Vec3 extent{0};  ///< The shape's size along each axis.
  Vec3 direction{0, 1, 0};
  float spread = 180;  ///< The most that a particle strays from `direction`, in degrees.
  Span speed{1};
  float gravity = 0;  ///< Downwards.
  float drag = 0;     ///< The rate at which speed dies away.

  Span lifetime{1};
  Span size{0.2f};
  Span angle{0};
  Span spin{0};    ///< Degrees a second.
  Span tumble{0};  ///< Degrees a second of flipping over, as confetti does.
  std::vector<ParticleShape> sprites{ParticleShape::Dot};
  std::vector<Color> colors{kWhite};

  // Factors, over a life that runs from 0 to 1. An empty one changes nothing.
  Curve sizeOverLife;
  Curve spinOverLife;  ///< Of the angle turned so far.
  Curve opacityOverLife{{{0.7f, 1}, {1, 0}}};
  std::vector<Color> colorOverLife;

 private:
  void Check(const Node& node);
};

/// A particle as it was born. All the rest follows from its age, so one that nobody looks at costs next to nothing.
struct Particle {
  /// A particle as it is now.
  struct Look {
    Vec3 position;
    Vec3 velocity;
    Vec2 size;
    float angle;  ///< Anticlockwise.
    Color color;
  };

  Vec3 origin;
  Vec3 velocity;
  float age = 0;
  float lifetime = 1;
  float size = 1;
  float angle = 0;
  float spin = 0;
  float tumble = 0;
  Color color;
  ParticleShape sprite = ParticleShape::Dot;
};

/// Gives off particles and ages them. It knows nothing of scenes or drawing, and takes chance from Random::Effects.
class ParticleEmitter {
 public:
  enum class Space { Solid, Flat };  ///< Flat keeps to x and y, for panels.

  /// `settings` must outlive it, and may change meanwhile.
  explicit ParticleEmitter(const ParticleSettings& settings, Space space = Space::Solid)
      : settings_(settings), space_(space) {}

  /// Begins anew, unless it is looping already. Living particles go on.
  void Play();

  /// Gives off no more; living particles go on.
  void Stop() { emitting_ = false; }
  void Clear() { particles_.clear(); }

  bool IsEmitting() const { return emitting_; }
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }

  /// `placement` takes new particles into the space in which they then live.
  void Advance(float dt, const Mat4& placement = Mat4(1));
  void Emit(int count, const Mat4& placement = Mat4(1));

  /// Oldest first. The owner may take some away early.
  std::vector<Particle>& Particles() { return particles_; }
  const std::vector<Particle>& Particles() const { return particles_; }

  Particle::Look LookOf(const Particle& particle) const;

 private:
  void EmitBursts(float from, float to, const Mat4& placement);
  void EmitSteadily(float seconds, const Mat4& placement);
  Vec3 PickOrigin() const;
  Vec3 PickDirection() const;

  const ParticleSettings& settings_;
  Space space_;
  std::vector<Particle> particles_;
  bool emitting_ = false;
  float time_ = 0;  ///< Into this round; negative during the delay.
  float owed_ = 0;  ///< The fraction of a particle that the rates have earned.
  std::optional<Vec3> lastPlace_;
};

}  // namespace engine
