#pragma once

#include "engine/animation/clip.h"
#include "engine/audio/sound.h"

namespace engine {

/// A cut-scene: what happens when, to objects that it knows only by name (see docs/animation.md).
class Timeline : public Asset {
 public:
  /// A stretch of a track. Without `lasts` it runs to the track's next cue, or to the end.
  struct Cue {
    static void Describe(Schema<Cue>& schema);

    float at = 0;
    std::optional<float> lasts;

    // On an animation track.
    Ref<Clip> clip;
    float speed = 1;
    float fade = 0.15f;
    std::string place;   ///< An object to stand at from the start,
    std::string moveTo;  ///< and one to have reached by the end.

    // On an audio track.
    Ref<Sound> sound;
    float volume = 1;

    float end = 0;
  };

  using Track = std::vector<Cue>;
  using Tracks = std::map<std::string, Track>;

  static void Describe(Schema<Timeline>& schema);

  float length = 0;   ///< Seconds.
  Tracks animation;   ///< Plays clips on the object.
  Tracks activation;  ///< The object is shown during its cues and hidden between them.
  Tracks control;     ///< Each cue starts the object afresh, with its particles and timelines, and hides it at its end.
  Tracks audio;
  std::map<float, OperationList> signals;

 private:
  void Build(const Node& node);
};

}  // namespace engine
