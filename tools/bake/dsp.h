#pragma once

#include "bake/layers.h"

namespace bake {

inline float Semitones(float count) { return std::exp2(count / 12); }

inline float Vibrato(engine::Vec2 vibrato, float seconds) {
  return Semitones(vibrato.y * engine::Sin(360 * vibrato.x * seconds));
}

/// Lets a band through at full strength. It stays stable while the band moves.
class BandPass {
 public:
  float Next(float input, float hertz, float sharpness) {
    const float g = std::tan(engine::kPi * std::clamp(hertz, 20.0f, 0.45f * kSampleRate) / kSampleRate),
                k = 1 / sharpness;
    const float band = (band_ + g * (input - low_)) / (1 + g * (g + k));
    low_ += 2 * g * band;
    band_ = 2 * band - band_;
    return k * band;
  }

 private:
  float band_ = 0;
  float low_ = 0;
};

class Oscillator {
 public:
  float Next(Sound::Wave wave, float hertz) {
    step_ = hertz / kSampleRate;
    phase_ = engine::Wrap(phase_ + step_, 1);
    if (wave == Sound::Wave::Triangle) return 4 * std::abs(engine::Wrap(phase_ + 0.75f, 1) - 0.5f) - 1;
    if (wave == Sound::Wave::Square) return Saw(engine::Wrap(phase_ + 0.5f, 1)) - Saw(phase_);
    return wave == Sound::Wave::Saw ? Saw(phase_) : engine::Sin(360 * phase_);
  }

 private:
  /// The drop is rounded over two samples, or it would alias into a whine.
  float Saw(float phase) const {
    const float after = std::max(0.0f, 1 - phase / step_), before = std::max(0.0f, 1 - (1 - phase) / step_);
    return 2 * phase - 1 + after * after - before * before;
  }

  float phase_ = 0;
  float step_ = 0;
};

/// Ramps both ends, so that neither clicks.
inline void SoftenEnds(Samples& samples, float inSeconds, float outSeconds) {
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] *= engine::Clamp01(i / (inSeconds * kSampleRate)) *
                  engine::Clamp01((samples.size() - 1 - i) / (outSeconds * kSampleRate));
  }
}

}  // namespace bake
