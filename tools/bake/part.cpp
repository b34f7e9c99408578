/*
 * Plays a part's notes on a software synthesizer and returns them as mono samples. Notes become
 * key presses and releases sorted by sample position; audio is rendered up to each position before
 * its events are applied.
 */
#include <map>
#include <memory>

#include <fluidsynth.h>

#include "bake/layers.h"

namespace bake {
namespace {

constexpr const char* kInstrumentBank = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int kDrumChannel = 9;
constexpr float kTailSeconds = 2;

class Synth {
 public:
  // Instrument 0 selects the drums. Others count from 1, while the synthesizer's programs count
  // from 0, hence the subtraction below.
  explicit Synth(int instrument) : channel_(instrument == 0 ? kDrumChannel : 0) {
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    synth_.reset(new_fluid_synth(settings_.get()));
    if (fluid_synth_sfload(synth_.get(), kInstrumentBank, 1) == FLUID_FAILED) {
      throw std::runtime_error(fmt::format("the instrument bank {} is missing", kInstrumentBank));
    }
    if (instrument > 0) fluid_synth_program_change(synth_.get(), channel_, instrument - 1);
  }

  /// A velocity of 0 lets the key go.
  void Press(int key, int velocity) { fluid_synth_noteon(synth_.get(), channel_, key, velocity); }

  // `count` is the total length wanted and must not be less than what is there, or the unsigned
  // subtraction wraps around.
  void RenderUpTo(std::size_t count, Samples& samples) {
    Samples stereo(2 * (count - samples.size()));
    // Left and right go into one buffer, at offsets 0 and 1 with a stride of 2, and are then
    // summed.
    fluid_synth_write_float(synth_.get(), static_cast<int>(stereo.size() / 2), stereo.data(), 0, 2, stereo.data(), 1,
                            2);
    for (std::size_t i = 0; i < stereo.size(); i += 2) samples.push_back(stereo[i] + stereo[i + 1]);
  }

 private:
  // Declared before the synthesizer, so it is destroyed after it; the synthesizer needs its
  // settings for as long as it lives.
  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{new_fluid_settings(),
                                                                                &delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, &delete_fluid_synth};
  int channel_;
};

}  // namespace

Samples Render(const Sound::Part& part, float tempo) {
  // At tempo 120, beat 5 falls at 2.5 seconds.
  const auto sampleAt = [&](float beat) { return SampleCount(beat * 60 / tempo); };
  // Equal positions keep their order of insertion, so when a key is repeated without a gap, the
  // earlier note's release comes before the new press and does not cut it off.
  std::multimap<std::size_t, std::pair<int, int>> presses;
  for (int repeat = 0; repeat < part.repeat; ++repeat) {
    for (const engine::Score::Note& note : part.notes.notes) {
      const float beat = repeat * part.notes.beats + note.beat;
      presses.insert({sampleAt(beat), {note.key + part.transpose, note.accent ? 112 : 88}});
      presses.insert({sampleAt(beat + note.beats * part.legato), {note.key + part.transpose, 0}});
    }
  }
  Synth synth(part.instrument);
  Samples samples;
  for (const auto& [at, press] : presses) {
    // Events at the same position are applied together, with no audio between them.
    if (at > samples.size()) synth.RenderUpTo(at, samples);
    synth.Press(press.first, press.second);
  }
  // Lets the last notes ring out after their release.
  synth.RenderUpTo(samples.size() + SampleCount(kTailSeconds), samples);
  return samples;
}

}  // namespace bake
