#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/audio/wav_file.h"

/// Each kind of layer, rendered from its own start at whatever level comes out.
namespace bake {

using engine::kSampleRate;
using engine::Sound;
using Samples = std::vector<float>;

inline std::size_t SampleCount(float seconds) {
  return static_cast<std::size_t>(std::lround(double{seconds} * kSampleRate));
}

Samples Render(const Sound::Tone& tone);
Samples Render(const Sound::Voice& voice);
Samples Render(const Sound::Part& part, float tempo);

}  // namespace bake
