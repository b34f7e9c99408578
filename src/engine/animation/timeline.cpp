/*
 * Describes how a cut-scene is read from content, then finishes it in Build, which runs after the
 * fields are read. Build rejects signals past the end, unsorted cues and audio cues without a
 * sound, and gives each cue its end.
 */
#include "engine/animation/timeline.h"

#include <algorithm>

#include "engine/content/schema.h"

namespace engine {
namespace {

const Registered<Timeline> registered;

}  // namespace

void Timeline::Cue::Describe(Schema<Cue>& schema) {
  schema.Fields<&Cue::at, &Cue::lasts, &Cue::clip, &Cue::speed, &Cue::fade, &Cue::place, &Cue::moveTo, &Cue::sound,
                &Cue::volume>();
  schema.Shorthand<&Cue::at>();
}

void Timeline::Describe(Schema<Timeline>& schema) {
  using Self = Timeline;
  schema.RequiredFields<&Self::length>();
  schema.Fields<&Self::animation, &Self::activation, &Self::control, &Self::audio, &Self::signals>();
  schema.AfterRead<&Self::Build>();
}

void Timeline::Build(const Node& node) {
  if (!signals.empty() && signals.rbegin()->first > length) node.At("signals").Fail("a signal comes after the end");
  for (Tracks* tracks : {&animation, &activation, &control, &audio}) {
    for (auto& [name, track] : *tracks) {
      if (!std::ranges::is_sorted(track, {}, &Cue::at)) node.Fail("the cues of '{}' are not in order of time", name);
      for (std::size_t i = 0; i < track.size(); ++i) {
        Cue& cue = track[i];
        if (tracks == &audio && !cue.sound) node.Fail("a cue of '{}' has no sound", name);
        // In a timeline of 10 seconds, cues at 2 and 5 without `lasts` end at 5 and 10. The next
        // cue's start serves as an end, so the order checked above matters.
        cue.end = cue.lasts ? cue.at + *cue.lasts : i + 1 < track.size() ? track[i + 1].at : length;
      }
    }
  }
}

}  // namespace engine
