#pragma once

#include "engine/audio/sound.h"
#include "engine/audio/speakers.h"

namespace engine {

/// Plays its clip, and any number of one-shots on top. Sound runs on real time, and hiding the source stops it.
class AudioSource : public Component {
 public:
  static void Describe(Schema<AudioSource>& schema);

  Ref<Sound> clip;
  bool playOnEnable = false;
  bool loop = false;
  bool mute = false;
  float volume = 1;
  float pitch = 1;
  float range = 0;  ///< Above 0 it is heard from its object's place, fading out towards this distance.

  /// Starts the clip from its beginning.
  void Play();
  void PlayOneShot(Ref<Sound> sound, float loudness = 1);

  /// These three act on the one-shots too.
  void Stop();
  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }

  bool IsPlaying() const { return !paused_ && !playing_.empty(); }

  /// Seconds into the clip.
  float Position() const;
  void SetPosition(float seconds);

 private:
  friend class AudioSystem;

  struct Playing {
    Ref<Sound> sound;
    bool isClip;
    float loudness = 1;
    float position = 0;
    Speakers::Voice voice;
  };

  void OnEnable() override;
  void OnDisable() override;

  void Begin(Ref<Sound> sound, bool isClip, float loudness);
  void Update(float realSeconds);

  std::vector<Playing> playing_;
  bool paused_ = false;
};

/// The ears for sources that have a range: usually on the camera.
class AudioListener : public Component {
 private:
  void OnLateFrame(float) override;
};

}  // namespace engine
