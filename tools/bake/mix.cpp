/*
 * Renders every layer of a recipe, brings each to its own volume, sums them and scales the sum to
 * a common loudness before limiting it to 16 bits.
 */
#include "bake/mix.h"

#include "bake/dsp.h"

namespace bake {
namespace {

constexpr float kCommonLoudness = 0.14f;
constexpr float kCeiling = 0.89f;
constexpr float kKnee = 0.6f;

/// That of its loudest eighth of a second, which is about what the ear goes by.
float Loudness(const Samples& samples) {
  // A running sum adds the newest square and drops the one leaving the window. Shorter sounds are
  // still divided by the full window: a steady 0.5 lasting half of it measures about 0.35.
  const std::size_t window = SampleCount(0.125f);
  double energy = 0, most = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0);
    most = std::max(most, energy);
  }
  if (!(most > 1e-9)) throw std::runtime_error("it has a silent layer");
  return static_cast<float>(std::sqrt(most / window));
}

void Add(Samples& mix, const Samples& rendered, const Sound::Layer& layer, bool loop) {
  const float gain = layer.volume / Loudness(rendered);
  const std::size_t start = SampleCount(layer.at);
  for (std::size_t i = 0; i < rendered.size() && (loop || start + i < mix.size()); ++i) {
    // In a loop, what rings past the end wraps to the start: in 1000 samples, a layer starting at
    // 900 puts its sample 150 at 50.
    mix[(start + i) % mix.size()] += rendered[i] * gain;
  }
}

// Leaves samples up to the knee alone and bends the rest towards the ceiling: 1.0 becomes about
// 0.855.
float Limited(float sample) {
  const float over = std::abs(sample) - kKnee, room = kCeiling - kKnee;
  return over <= 0 ? sample : std::copysign(kKnee + room * std::tanh(over / room), sample);
}

}  // namespace

std::vector<std::int16_t> Mix(const Sound& sound) {
  Samples mix(std::max<std::size_t>(SampleCount(sound.Length()), 1));
  for (const Sound::Part& part : sound.parts) Add(mix, Render(part, sound.tempo), part, sound.loop);
  for (const Sound::Tone& tone : sound.tones) Add(mix, Render(tone), tone, sound.loop);
  for (const Sound::Voice& voice : sound.voices) Add(mix, Render(voice), voice, sound.loop);
  // A loop is not faded, as that would leave a dip at its seam.
  if (!sound.loop) SoftenEnds(mix, 0.002f, sound.parts.empty() ? 0.005f : std::max(sound.ring, 0.01f));

  // Loudness is in decibels: 0 aims at 0.14, -20 at 0.014.
  const float gain = kCommonLoudness * std::pow(10.0f, sound.loudness / 20) / Loudness(mix);
  std::vector<std::int16_t> samples;
  for (const float sample : mix)
    samples.push_back(static_cast<std::int16_t>(std::lround(Limited(sample * gain) * 32767)));
  return samples;
}

}  // namespace bake
