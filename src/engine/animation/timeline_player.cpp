/*
 * Carries a timeline out frame by frame. While playing, Update moves `position_` on and treats
 * what lies between `shown_` and `position_` as new: objects are shown or hidden first, then
 * posed, then sounds start, and signals come last. Bound turns names into objects and remembers
 * its answers. Calls made on the way can run code that stops or restarts this player, so
 * `performance_` is compared before work goes on. Stop undoes what was posed, controlled or
 * sounding, and Play begins with it.
 */
#include "engine/animation/timeline_player.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/update_list.h"
#include "engine/audio/audio_source.h"
#include "engine/content/schema.h"

namespace engine {
namespace {

constexpr float kTolerance = 1e-4f;
constexpr float kLateSound = 0.35f;  // A cue that was passed longer ago than this was skipped over.

const Registered<TimelinePlayer> registered;
PerRun<UpdateList<TimelinePlayer, Phase::Timelines>> players;

float FadeAt(float seconds, float fade) { return fade > 0 ? glm::smoothstep(0.0f, fade, seconds) : 1; }

}  // namespace

void TimelinePlayer::Describe(Schema<TimelinePlayer>& schema) {
  using Self = TimelinePlayer;
  schema.RequiredFields<&Self::timeline>();
  schema.Fields<&Self::playOnEnable, &Self::time, &Self::bindings_>();
  schema.Operations<&Self::Play, &Self::Stop, &Self::SkipTo>();
}

void TimelinePlayer::Play() {
  Stop();
  playing_ = true;
}

void TimelinePlayer::Stop() {
  // The new number tells an Update or Signal still under way that its performance is over.
  ++performance_;
  playing_ = false;
  position_ = 0;
  // Below 0, so that a cue at 0 still counts as beginning, and the first Update shows position 0
  // before any time is added.
  shown_ = -1;
  for (const Ref<Animator>& animator : std::exchange(posed_, {})) {
    if (animator) animator->SetCutSceneClips({});
  }
  for (const Ref<SceneObject>& object : std::exchange(controlled_, {})) {
    if (object) object->SetActive(false);
  }
  for (const auto& [name, voice] : voices_) voice->Stop();
}

void TimelinePlayer::SkipTo(float seconds) {
  // Only forwards. `shown_` stays behind, so the next Update still finds the signals passed over.
  // Play resets the position, so a skip has to come after it.
  if (seconds > position_) position_ = std::min(seconds, timeline->length);
  for (const auto& [name, voice] : voices_) voice->Stop();
}

void TimelinePlayer::Bind(const std::string& name, Ref<SceneObject> object) { bindings_[name] = object; }

void TimelinePlayer::SetAudioMuted(bool muted) {
  muted_ = muted;
  for (const auto& [name, voice] : voices_) voice->mute = muted;
}

void TimelinePlayer::Update(float dt) {
  if (!playing_ || !ready_) return;
  if (shown_ >= 0) position_ += dt;
  if (position_ > timeline->length - kTolerance) position_ = timeline->length;

  const int performance = performance_;
  for (const auto& [name, track] : timeline->activation) {
    if (const auto object = Bound(name))
      object->SetActive(std::ranges::any_of(track, [&](auto& cue) { return Covers(cue); }));
  }
  for (const auto& [name, track] : timeline->control) {
    if (const auto object = Bound(name)) Control(track, *object);
  }
  if (performance != performance_) return;
  for (const auto& [name, track] : timeline->animation) {
    if (const auto object = Bound(name)) Animate(track, *object);
  }
  for (const auto& [name, track] : timeline->audio) PlaySounds(name, track);

  // `shown_` moves on only now, since the steps above compare it with `position_`, but before the
  // signals run, so that a Play among them keeps its reset.
  Signal(std::exchange(shown_, position_), position_);
  if (performance == performance_ && shown_ >= timeline->length) {
    playing_ = false;
    Finished.Raise();
  }
}

void TimelinePlayer::OnEnable() {
  players->Add(*this);
  if (playOnEnable) Play();
}

void TimelinePlayer::OnDisable() {
  players->Remove(*this);
  Stop();
}

Ref<SceneObject> TimelinePlayer::Bound(const std::string& name) {
  // Only a name's first use searches, from this object up through its parents. A miss is stored
  // too, as is an empty object given to Bind, so neither is looked for again.
  const auto [binding, isNew] = bindings_.try_emplace(name);
  for (Ref<SceneObject> scope = Object(); isNew && scope && !binding->second; scope = scope->Parent()) {
    binding->second = scope->name == name ? scope : scope->Find(name);
  }
  return binding->second;
}

bool TimelinePlayer::Covers(const Timeline::Cue& cue) const {
  // The end is exclusive, so at 5 a cue from 2 to 5 has given way to the next; one that reaches
  // the timeline's end still covers it and stays.
  return position_ >= cue.at && (position_ < cue.end || cue.end >= timeline->length);
}

void TimelinePlayer::Animate(const Timeline::Track& track, SceneObject& object) {
  for (const Timeline::Cue& cue : track) Travel(cue, object);

  // The latest clip fades in over the one before, which holds its last pose if it has ended.
  std::vector<ClipSample> samples;
  float left = 1;
  for (auto cue = track.rbegin(); cue != track.rend() && left > 0; ++cue) {
    if (!cue->clip || cue->at > position_) continue;
    // With a fade of 0.15, a clip begun 0.075 s ago takes half and leaves half to those before it.
    // One at 0 has nothing to fade from.
    const float share = left * (cue->at > 0 ? FadeAt(position_ - cue->at, cue->fade) : 1);
    const float cycles = (std::min(position_, cue->end) - cue->at) * cue->speed / cue->clip->length;
    samples.push_back({cue->clip.Get(), cue->clip->TimeAt(cycles), share});
    left -= share;
  }
  if (samples.empty()) return;

  Ref<Animator> animator = object.GetComponentInChildren<Animator>();
  if (!animator) animator = object.AddComponent<Animator>();
  animator->SetCutSceneClips(samples);
  if (!std::ranges::count(posed_, animator)) posed_.push_back(animator);
}

void TimelinePlayer::Travel(const Timeline::Cue& cue, SceneObject& object) {
  if (Begins(cue)) {
    if (const auto place = cue.place.empty() ? nullptr : Bound(cue.place))
      object.SetPose(place->Position(), place->Rotation());
    // Taken after the jump to `place`, so the journey starts there. Earlier cues have already
    // moved the object, even when one update passes several.
    departures_[&cue] = {object.Position(), object.Rotation()};
  }
  if (cue.moveTo.empty() || position_ < cue.at || shown_ >= cue.end || !Bound(cue.moveTo)) return;
  const auto& [position, rotation] = departures_[&cue];
  // From 2 to 6, position 3 gives 0.25. The target is read anew each time, so it may move.
  const float progress = position_ >= cue.end ? 1 : InverseLerp(cue.at, cue.end, position_);
  object.SetPose(Lerp(position, Bound(cue.moveTo)->Position(), progress),
                 Slerp(rotation, Bound(cue.moveTo)->Rotation(), progress));
}

void TimelinePlayer::Control(const Timeline::Track& track, SceneObject& object) {
  for (const Timeline::Cue& cue : track) {
    if (Begins(cue) && Covers(cue)) {
      object.SetActive(false);
      object.SetActive(true);
      for (const Ref<TimelinePlayer>& nested : object.GetComponentsInChildren<TimelinePlayer>()) {
        nested->SetAudioMuted(muted_);
        nested->Play();
      }
      controlled_.emplace_back(object);
    } else if (shown_ >= cue.at && shown_ < cue.end && !Covers(cue)) {
      // Cues are in order of time, so this hiding comes before a following cue shows the object
      // again in the same update.
      object.SetActive(false);
    }
  }
}

void TimelinePlayer::PlaySounds(const std::string& name, const Timeline::Track& track) {
  Ref<AudioSource>& voice = voices_[name];
  if (!voice) voice = Object().AddComponent<AudioSource>();
  voice->mute = muted_;
  for (const Timeline::Cue& cue : track) {
    // Only a cue with its own `lasts` is cut off; others ring on past their end.
    if (cue.lasts && shown_ < cue.end && position_ >= cue.end) voice->Stop();
    if (Begins(cue) && Covers(cue) && position_ - cue.at < kLateSound) voice->PlayOneShot(cue.sound, cue.volume);
  }
}

// The clips' own events count too. Any of them may stop or restart the player, and the rest are then dropped.
void TimelinePlayer::Signal(float from, float to) {
  std::multimap<float, std::pair<const OperationList*, Ref<SceneObject>>> due;
  for (const auto& [name, track] : timeline->animation) {
    for (const Timeline::Cue& cue : track) {
      if (!cue.clip || cue.speed <= 0 || !Bound(name)) continue;
      const float cycle = cue.clip->length / cue.speed;
      for (const Clip::Event& event : cue.clip->Events()) {
        // At speed 1, a looping clip of 2 s that starts at 1, with an event at 0.5, fires at 2, 4
        // and 6 until the cue ends. Times up to `from` belong to an earlier update.
        for (float at = cue.at + event.time * cycle; at <= std::min(to, cue.end); at += cycle) {
          if (at > from) due.insert({at, {&event.operations, Bound(name)}});
          if (!cue.clip->loop) break;
        }
      }
    }
  }
  for (const auto& [at, operations] : timeline->signals) {
    if (at > from && at <= to) due.insert({at, {&operations, Object()}});
  }
  for (const int performance = performance_; const auto& [at, call] : due) {
    if (performance == performance_) call.first->Invoke(*call.second);
  }
}

}  // namespace engine
