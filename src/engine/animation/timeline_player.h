#pragma once

#include "engine/animation/timeline.h"

namespace engine {

class Animator;
class AudioSource;

/// Plays a Timeline. A name that has not been bound means the nearest object of that name, and a track whose name means
/// nothing is skipped. At the end everything holds its last pose until the player is stopped or hidden.
class TimelinePlayer : public Component {
 public:
  static void Describe(Schema<TimelinePlayer>& schema);

  Ref<Timeline> timeline;
  bool playOnEnable = false;
  TimeBase time = TimeBase::Game;

  /// When it has played to its end.
  Event<> Finished;

  /// From the start. Nothing happens before this object's components have started, so they can still bind.
  void Play();
  void Stop();
  bool IsPlaying() const { return playing_; }

  /// Seconds into the timeline.
  float Position() const { return position_; }

  /// Goes there at the next update, passing over the sounds on the way but not the signals.
  void SkipTo(float seconds);

  /// An empty object leaves the name meaning nothing.
  void Bind(const std::string& name, Ref<SceneObject> object);

  void SetAudioMuted(bool muted);

  /// The frame loop does this.
  void Update(float dt);

 private:
  void OnEnable() override;
  void OnStart() override { ready_ = true; }
  void OnDisable() override;

  Ref<SceneObject> Bound(const std::string& name);
  bool Begins(const Timeline::Cue& cue) const { return cue.at > shown_ && cue.at <= position_; }
  bool Covers(const Timeline::Cue& cue) const;
  void Animate(const Timeline::Track& track, SceneObject& object);
  void Travel(const Timeline::Cue& cue, SceneObject& object);
  void Control(const Timeline::Track& track, SceneObject& object);
  void PlaySounds(const std::string& name, const Timeline::Track& track);
  void Signal(float from, float to);

  std::map<std::string, Ref<SceneObject>> bindings_;
  std::map<std::string, Ref<AudioSource>> voices_;
  std::map<const Timeline::Cue*, std::pair<Vec3, Quat>> departures_;
  std::vector<Ref<Animator>> posed_;
  std::vector<Ref<SceneObject>> controlled_;
  float position_ = 0;
  float shown_ = -1;     ///< Up to where cues and signals have been carried out.
  int performance_ = 0;  ///< Grows with each Play and Stop.
  bool playing_ = false;
  bool ready_ = false;
  bool muted_ = false;
};

}  // namespace engine
