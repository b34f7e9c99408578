#pragma once

#include <map>

#include "engine/audio/score.h"
#include "engine/base/math/curve.h"
#include "engine/content/content.h"

namespace engine {

/// A piece of music, an effect or a voice, as a recipe (see docs/sound.md). The build bakes it into a file; its length
/// follows from the recipe alone, so the game behaves the same whether or not anything is heard.
class Sound : public Asset {
 public:
  enum class Wave { Sine, Triangle, Square, Saw, Noise };

  /// What every layer of a sound has.
  struct Layer {
    static void Describe(Schema<Layer>& schema);

    float at = 0;  ///< Seconds.
    float volume = 1;
  };

  /// Notes for an instrument of the General MIDI bank.
  struct Part : Layer {
    static void Describe(Schema<Part>& schema);

    int instrument = 1;  ///< From 1 to 128; 0 is the drum kit.
    Score notes;
    int repeat = 1;
    int transpose = 0;
    float legato = 0.9f;  ///< How much of its time a note is held.
  };

  /// An oscillator. Curves run over its own length, from 0 to 1.
  struct Tone : Layer {
    static void Describe(Schema<Tone>& schema);

    Wave wave = Wave::Sine;
    float length = 0.2f;
    Curve pitch{{{0, 440}}};  ///< Hertz; for noise, the middle of its band.
    Curve level{{{0, 1}, {0.3f, 0.4f}, {1, 0}}};
    Vec2 vibrato{0};      ///< Hertz and semitones.
    float sharpness = 1;  ///< How narrow a noise's band is.
    int repeat = 1;
    float every = 0.1f;
  };

  /// Gibberish: syllables such as "ba-da hoo". A repeated vowel is held longer, and a space is a short pause.
  struct Voice : Layer {
    static void Describe(Schema<Voice>& schema);

    std::string say;
    float length = 0.5f;
    float pitch = 220;       ///< Hertz.
    Curve melody{{{0, 0}}};  ///< Semitones, over its length.
    float throat = 1;        ///< Above 1 for a child or a small animal, below for a big man.
    float rasp = 0.1f;
    Vec2 vibrato{6, 0.2f};
  };

  static void Describe(Schema<Sound>& schema);

  float tempo = 120;  ///< Beats a minute, for the parts.
  std::vector<Part> parts;
  std::vector<Tone> tones;
  std::vector<Voice> voices;
  bool loop = false;   ///< What rings on past the end is heard at the start, so that it has no seam.
  float ring = 0.35f;  ///< Seconds for the last notes of a sound that does not loop to die away.
  float loudness = 0;  ///< Decibels above the common level.

  /// Seconds.
  float Length() const { return length_; }

 private:
  void Measure(const Node& node);

  float length_ = 0;  ///< Content may give it, to leave a gap in a loop.
};

}  // namespace engine
