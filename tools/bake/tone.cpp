/*
 * Builds a tone by synthesising each repeat in a buffer of its own, softening its ends and adding
 * it into one shared output.
 */
#include "bake/dsp.h"
#include "engine/base/math/random.h"

namespace bake {

Samples Render(const Sound::Tone& tone) {
  // The last repeat begins after the gaps before it: 3 repeats of 1 s, one every 0.5 s, need 2 s.
  Samples all(SampleCount(tone.length) + SampleCount((tone.repeat - 1) * tone.every));
  engine::Random random;
  for (int repeat = 0; repeat < tone.repeat; ++repeat) {
    Samples once(SampleCount(tone.length));
    Oscillator oscillator;
    BandPass band;
    for (std::size_t i = 0; i < once.size(); ++i) {
      const float progress = static_cast<float>(i) / once.size();
      const float hertz = tone.pitch.Evaluate(progress) * Vibrato(tone.vibrato, progress * tone.length);
      once[i] = tone.level.Evaluate(progress) * (tone.wave == Sound::Wave::Noise
                                                     ? band.Next(random.Range(-1.0f, 1.0f), hertz, tone.sharpness)
                                                     : oscillator.Next(tone.wave, hertz));
    }
    SoftenEnds(once, 0.003f, 0.006f);
    // Adding lets repeats overlap where `every` is shorter than `length`.
    for (std::size_t i = 0; i < once.size(); ++i) all[SampleCount(repeat * tone.every) + i] += once[i];
  }
  return all;
}

}  // namespace bake
