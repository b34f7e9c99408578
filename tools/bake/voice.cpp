/*
 * Turns a text into speech-like sound. Each letter is looked up in a table of mouth settings, and
 * the settings share out the requested length between them. One sawtooth and one noise source then
 * run through band-pass filters whose centres slide towards the current letter's. Oscillator,
 * filters and levels carry their state from sample to sample, so letters blend and samples must be
 * made in order.
 */
#include <algorithm>
#include <ranges>

#include "bake/dsp.h"
#include "engine/base/math/random.h"

namespace bake {
namespace {

using engine::Vec3;

/// What the mouth does for one letter.
struct Mouth {
  std::string_view letters;
  float share;       ///< Of the time, against a vowel.
  float voiced;      ///< How loud the vocal cords are,
  float breath;      ///< the breath through the mouth,
  float hiss;        ///< and the hiss at the teeth.
  Vec3 formants{0};  ///< Zero takes those of the vowel that follows.
};

const Mouth kMouths[] = {
    {"a", 1, 1, 0, 0, {800, 1250, 2700}},
    {"e", 1, 1, 0, 0, {520, 1900, 2600}},
    {"i", 1, 0.9f, 0, 0, {310, 2250, 3000}},
    {"o", 1, 1, 0, 0, {500, 880, 2600}},
    {"u", 1, 0.9f, 0, 0, {340, 800, 2400}},
    {"mn", 0.6f, 0.35f, 0, 0, {250, 1100, 2300}},
    {"w", 0.45f, 0.6f, 0, 0, {300, 620, 2200}},
    {"yj", 0.45f, 0.6f, 0, 0, {270, 2200, 3000}},
    {"l", 0.45f, 0.6f, 0, 0, {360, 1200, 2800}},
    {"r", 0.5f, 0.7f, 0.1f, 0, {420, 1150, 1600}},
    {"b", 0.4f, 0.08f, 0, 0, {200, 800, 2200}},
    {"dg", 0.4f, 0.08f, 0, 0.02f, {200, 1750, 2600}},
    {"p", 0.4f, 0, 0.15f, 0, {400, 800, 2200}},
    {"tkcq", 0.4f, 0, 0.1f, 0.1f, {400, 1800, 2700}},
    {"h", 0.5f, 0, 0.8f, 0},
    {"sxf", 0.6f, 0, 0, 0.25f},
    {"zv", 0.5f, 0.3f, 0, 0.12f},
    {"-", 0.2f, 0, 0, 0},
    {" ", 0.7f, 0, 0, 0},
};

std::vector<Mouth> Spell(const std::string& text) {
  std::vector<Mouth> mouths;
  for (const char letter : text) {
    const auto says = [&](const Mouth& mouth) { return mouth.letters.find(letter) != std::string_view::npos; };
    // The first row that holds the character wins. The match is case-sensitive, so a capital 'A'
    // throws.
    const Mouth* mouth = std::ranges::find_if(kMouths, says);
    if (mouth == std::end(kMouths)) throw std::runtime_error(fmt::format("a voice cannot say '{}'", letter));
    mouths.push_back(*mouth);
  }
  if (mouths.empty()) throw std::runtime_error("a voice has nothing to say");
  // Going backwards, a letter without formants takes those of the next letter that has any: in
  // "ha" the 'h' gets 800, 1250 and 2700. With none after it, it falls back on the first row.
  Vec3 coming = kMouths[0].formants;
  for (auto& mouth : std::views::reverse(mouths)) {
    coming = mouth.formants = mouth.formants == Vec3(0) ? coming : mouth.formants;
  }
  return mouths;
}

}  // namespace

// A buzz through three resonances that glide from letter to letter.
Samples Render(const Sound::Voice& voice) {
  // The part of the remaining gap that is closed per sample, so formants settle over about 16 ms
  // and levels over 7 ms.
  constexpr float kGlide = 1 / (0.016f * kSampleRate), kAttack = 1 / (0.007f * kSampleRate);
  const std::vector<Mouth> mouths = Spell(voice.say);
  float total = 0;
  for (const Mouth& mouth : mouths) total += mouth.share;

  Samples samples(SampleCount(voice.length));
  engine::Random random;
  Oscillator cords;
  std::array<BandPass, 4> bands;
  Vec3 formants = mouths[0].formants, levels(0);
  float passed = 0, roughness = 0;
  auto mouth = mouths.begin();
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float progress = static_cast<float>(i) / samples.size();
    // Shares are scaled to the whole length: "ha" totals 1.5, so its 'h' ends a third of the way
    // in. The last letter is held, which keeps the iterator off the end.
    if (progress * total > passed + mouth->share && mouth + 1 != mouths.end()) passed += mouth++->share;
    formants += (mouth->formants - formants) * kGlide;
    levels += (Vec3(mouth->voiced, mouth->breath, mouth->hiss) - levels) * kAttack;

    const float noise = random.Range(-1.0f, 1.0f);
    // Smoothed noise drifts slowly, so rasp makes the pitch waver as well as adding breath below.
    roughness += (noise - roughness) * 0.02f;
    const float bend = Semitones(voice.melody.Evaluate(progress) + roughness * voice.rasp * 40);
    const float buzz =
        cords.Next(Sound::Wave::Saw, voice.pitch * bend * Vibrato(voice.vibrato, progress * voice.length));
    const float air = buzz * levels.x + noise * (levels.y + levels.x * voice.rasp * 0.4f);
    const Vec3 hertz = formants * voice.throat;
    samples[i] = bands[0].Next(air, hertz.x, 4) - 0.9f * bands[1].Next(air, hertz.y, 8) +
                 0.5f * bands[2].Next(air, hertz.z, 12) + bands[3].Next(noise * levels.z, 5500, 2);
  }
  SoftenEnds(samples, 0.01f, 0.06f);
  return samples;
}

}  // namespace bake
