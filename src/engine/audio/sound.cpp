/*
 * Describes the recipe of a sound and checks it when it is read. Layers share their start and
 * volume through Extends, and Measure takes the latest end among them as the length, which
 * playback then goes by.
 */
#include "engine/audio/sound.h"

#include "engine/content/schema.h"

namespace engine {
namespace {

constexpr float kLongest = 300;

const Registered<Sound> registered;

}  // namespace

void Sound::Layer::Describe(Schema<Layer>& schema) { schema.Fields<&Layer::at, &Layer::volume>(); }

void Sound::Part::Describe(Schema<Part>& schema) {
  schema.Extends<Layer>();
  schema.RequiredFields<&Part::instrument, &Part::notes>();
  schema.Fields<&Part::repeat, &Part::transpose, &Part::legato>();
}

void Sound::Tone::Describe(Schema<Tone>& schema) {
  schema.Extends<Layer>();
  schema.Fields<&Tone::wave, &Tone::length, &Tone::pitch, &Tone::level, &Tone::vibrato, &Tone::sharpness, &Tone::repeat,
                &Tone::every>();
}

void Sound::Voice::Describe(Schema<Voice>& schema) {
  schema.Extends<Layer>();
  schema.RequiredFields<&Voice::say>();
  schema.Fields<&Voice::length, &Voice::pitch, &Voice::melody, &Voice::throat, &Voice::rasp, &Voice::vibrato>();
}

void Sound::Describe(Schema<Sound>& schema) {
  using Self = Sound;
  schema.Fields<&Self::tempo, &Self::parts, &Self::tones, &Self::voices, &Self::loop, &Self::ring, &Self::loudness,
                &Self::length_>();
  schema.AfterRead<&Self::Measure>();
}

void Sound::Measure(const Node& node) {
  if (!ContentName().starts_with("Sounds/")) node.Fail("only a sound with a name under Sounds is baked");
  float needed = 0;
  const auto cover = [&](const Layer& layer, float seconds) {
    // NOLINTNEXTLINE(readability-simplify-boolean-expr): NaN fails too
    if (layer.at < 0 || !(seconds > 0 && seconds < kLongest))
      node.Fail("a layer must start at 0 or later and last 0 to {} s", kLongest);
    needed = std::max(needed, layer.at + seconds);
  };
  for (const Part& part : parts) {
    if (part.instrument < 0 || part.instrument > 128) node.Fail("there is no instrument {}", part.instrument);
    // Sixteen beats played twice at 120 a minute last 16 s, or 16.35 with the default ring. A
    // tempo of 0 gives infinity or NaN and fails in `cover`.
    cover(part, part.notes.beats * part.repeat * 60 / tempo + (loop ? 0 : ring));
  }
  // Starts lie `every` apart: 0.2 s repeated 3 times every 0.1 s lasts 0.2 + 2 * 0.1 = 0.4 s.
  for (const Tone& tone : tones) cover(tone, tone.length + (tone.repeat - 1) * tone.every);
  for (const Voice& voice : voices) cover(voice, voice.length);
  // Each layer has to last longer than 0, so 0 means there was none.
  if (needed == 0) node.Fail("a sound needs parts, tones or voices");
  // A length given in the content wins over the measured one.
  if (length_ <= 0) length_ = needed;
}

}  // namespace engine
