#pragma once

#include <vector>

#include "engine/content/types.h"

namespace engine {

/// A line of notes: "C4:1 E4:.5 G4 | C4+E4+G4:2 _:1 Bb3! 36". After the colon come the beats, which hold until they are
/// changed. `+` makes a chord, `_` is a rest, `!` an accent, a number a MIDI key, and `|` is only for the eye.
struct Score {
  struct Note {
    float beat;
    float beats;
    int key;
    bool accent;
  };

  std::vector<Note> notes;
  float beats = 0;

  void Read(const Node& node, ReadContext);
};

}  // namespace engine
