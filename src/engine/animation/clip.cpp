/*
 * Turns the poses, waves and events written for a clip into tracks of sorted keys, and samples
 * those tracks at a time. Build runs once the fields are read: it gathers keys, waves and events,
 * then adds the mirrored half, and computes slopes last because they depend on each key's final
 * neighbours. Sample and SettingAt only read the result. Times are fractions of the length
 * throughout, so changing the length stretches a clip without touching its keys.
 */
#include "engine/animation/clip.h"

#include <algorithm>

#include "engine/base/math/hermite.h"
#include "engine/base/text/text.h"
#include "engine/content/schema.h"

namespace engine {
namespace {

const Registered<Clip> registered;

struct WrittenWave {
  static void Describe(Schema<WrittenWave>& schema) {
    schema.RequiredFields<&WrittenWave::by>();
    schema.Fields<&WrittenWave::cycles, &WrittenWave::phase>();
    schema.Shorthand<&WrittenWave::by>();
  }

  Node by;
  float cycles = 1;
  float phase = 0;
};

/// "Arm*" stands for ArmR as it is written and for ArmL in the mirror.
void ForSides(const Node::Entry& entry, const std::function<void(const Channel&, bool mirror)>& visit) {
  std::string name = entry.key;
  const std::size_t star = name.find('*');
  if (star != std::string::npos) name[star] = 'R';
  const Channel& channel = Channel::Named(name, entry.where);
  visit(channel, false);
  if (star != std::string::npos) visit(channel.Opposite(), true);
}

/// A Switch is tried on a component of its own, so that a wrong value is found when the clip is loaded.
void CheckSetting(const Channel& channel, const Node& value) {
  // Without a field the channel is the object's `active`, which must read as a bool.
  if (!channel.field) {
    value.Bool();
  } else if (channel.component->create) {
    const std::unique_ptr<Tracked> spare = channel.component->create();
    channel.field->read(channel.field->address(channel.component->cast(*spare)), value, {});
  }
}

void SetKey(Clip::Track& track, const Clip::Key& key) {
  // Keeps the keys sorted, as the binary searches in Sample and SettingAt need. A key within 1e-5
  // of an existing one replaces it, so the later one wins and no two keys lie so close that a
  // slope between them blows up.
  const auto place = std::ranges::lower_bound(track.keys, key.time - 1e-5f, {}, &Clip::Key::time);
  if (place != track.keys.end() && place->time < key.time + 1e-5f) {
    *place = key;
  } else {
    track.keys.insert(place, key);
  }
}

}  // namespace

void Clip::Describe(Schema<Clip>& schema) {
  using Self = Clip;
  schema.Fields<&Self::length, &Self::loop, &Self::linear, &Self::mirrored, &Self::groundSpeed, &Self::travel,
                &Self::turn, &Self::actor, &Self::poses_, &Self::waves_, &Self::events_>();
  schema.AfterRead<&Self::Build>();
}

// Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole name is returned.
std::string_view Clip::Name() const { return std::string_view(ContentName()).substr(ContentName().rfind('/') + 1); }

// Outside the keys the nearest one holds. A track with waves but no keys swings about the neutral
// value.
Vec4 Clip::Sample(const Track& track, float time) const {
  Vec4 value = track.channel->Neutral();
  const auto next = std::ranges::upper_bound(track.keys, time, {}, &Key::time);
  // Returning here also leaves out the waves, so that the object really stays hidden.
  if (next == track.keys.begin() && track.channel->kind == Channel::Kind::Show) return value;
  if (next != track.keys.begin() && next != track.keys.end()) {
    const Key &from = next[-1], &to = *next;
    const float span = to.time - from.time, t = (time - from.time) / span;
    // Slopes are per unit of clip time while Hermite runs over t in 0..1, hence the factor. With
    // keys at 0.25 and 0.75 the span is 0.5, so a slope of 2 is passed as 1.
    value = linear ? glm::mix(from.value, to.value, t)
                   : Hermite(from.value, from.slope * span, to.value, to.slope * span, t);
  } else if (!track.keys.empty()) {
    value = (next == track.keys.end() ? track.keys.back() : *next).value;
  }
  // The phase is in whole turns: 0.25 starts the wave at its peak.
  for (const Wave& wave : track.waves) value += wave.amount * Sin(360 * (time * wave.cycles + wave.phase));
  return value;
}

const Node* Clip::SettingAt(const Track& track, float time) {
  const auto next = std::ranges::upper_bound(track.keys, time, {}, &Key::time);
  // A key holds from its own time until the next one. The pointer leads into the track's keys and
  // lasts only as long as they do.
  return next == track.keys.begin() ? nullptr : &next[-1].setting;
}

void Clip::Build(const Node& node) {
  // Checked first, because ReadTime divides by the length.
  if (length <= 0) node.Fail("a clip's length must be above 0");
  for (const Node::Entry& pose : poses_.Entries()) {
    for (const Node::Entry& entry : pose.value.Entries()) {
      ForSides(entry, [&](const Channel& channel, bool mirror) {
        const bool isSwitch = channel.kind == Channel::Kind::Switch;
        if (isSwitch) CheckSetting(channel, entry.value);
        // A Switch has no numbers. Its written node is kept in the key and is read again when it
        // is applied.
        const Vec4 value = isSwitch ? Vec4() : channel.Read(entry.value);
        SetKey(TrackOf(channel), {ReadTime(pose), mirror ? channel.Mirrored(value) : value, {}, entry.value});
      });
    }
  }
  for (const Node::Entry& entry : waves_.Entries()) {
    WrittenWave wave;
    ReadValue(wave, entry.value, {});
    ForSides(entry, [&](const Channel& channel, bool mirror) {
      if (channel.kind == Channel::Kind::Switch) entry.Fail("only numbers can wave");
      Vec4 amount = channel.Read(wave.by);
      // Read gives w = 1 for three numbers. Left in, the wave would swing the firmness of the limb
      // along with its goal.
      if (channel.BendsLimb()) amount.w = 0;
      TrackOf(channel).waves.push_back({mirror ? channel.Mirrored(amount) : amount, wave.cycles, wave.phase});
    });
  }
  for (const Node::Entry& entry : events_.Entries()) {
    sortedEvents_.push_back({ReadTime(entry)});
    sortedEvents_.back().operations.Read(entry.value, {});
  }
  // Stable, so that events at the same time run in the order in which they are written.
  std::ranges::stable_sort(sortedEvents_, {}, &Event::time);
  if (mirrored) AddOtherSide();
  for (Track& track : tracks_) Smooth(track);
}

float Clip::ReadTime(const Node::Entry& entry) const {
  const bool percent = entry.key.ends_with('%');
  const auto number = ParseNumber<float>(std::string_view(entry.key).substr(0, entry.key.size() - percent));
  // "50%" gives 0.5, and "0.5" in a clip of 2 s gives 0.25. What cannot be parsed becomes negative
  // and fails below.
  const float time = number.value_or(-1) / (percent ? 100 : length);
  // The small excess allows for rounding in the division and is clamped away afterwards.
  if (time < 0 || time > 1.0001f) entry.Fail(fmt::format("'{}' is no time within the clip's {} s", entry.key, length));
  return std::min(time, 1.0f);
}

// The reference is good only until the next new track, which may move the whole list.
Clip::Track& Clip::TrackOf(const Channel& channel) {
  const auto found = std::ranges::find(tracks_, &channel, &Track::channel);
  return found != tracks_.end() ? *found : tracks_.emplace_back(Track{&channel});
}

// What lies in the middle, such as the hips, is its own opposite: its keys repeat in the mirror half a cycle later.
void Clip::AddOtherSide() {
  // A copy, because TrackOf may grow tracks_ during the walk and keys that were just mirrored must
  // not be mirrored again.
  const std::vector written = tracks_;
  const auto isHeld = [&](const Channel& channel) {
    const auto found = std::ranges::find(written, &channel, &Track::channel);
    return found != written.end() && found->keys.size() == 1 && found->waves.empty();
  };
  for (const Track& track : written) {
    const Channel& channel = *track.channel;
    // If both sides hold a single still pose, each keeps its own. Mirrored, each would get a
    // second key and sway between the two.
    if (&channel != &channel.Opposite() && isHeld(channel) && isHeld(channel.Opposite())) continue;
    Track& other = TrackOf(channel.Opposite());
    // A key at 0.75 lands at 0.25 on the other side, replacing what is already there at that time.
    for (const Key& key : track.keys)
      SetKey(other, {Wrap(key.time + 0.5f, 1), channel.Mirrored(key.value), {}, key.setting});
    // A node that is its own opposite already has these waves, and adding them again would double
    // or cancel them.
    if (other.channel == &channel) continue;
    for (const Wave& wave : track.waves) {
      // Half a cycle of the clip is cycles / 2 turns of the wave, so one with 1 cycle shifts by
      // 0.5.
      other.waves.push_back({channel.Mirrored(wave.amount), wave.cycles, wave.phase + wave.cycles / 2});
    }
  }
}

// A clip that ends comes to rest at both ends. A loop sees its own last keys before its first, and so has no seam.
void Clip::Smooth(Track& track) const {
  std::vector<Key>& keys = track.keys;
  if (loop && keys.size() > 1) {
    const std::vector<Key> cycle = keys;
    // With keys at both 0 and 1 the two ends are the same moment, so one of them is left out of
    // each copy to avoid a span of zero.
    const bool closed = cycle.back().time - cycle.front().time >= 1;
    for (std::size_t i = closed; i < cycle.size(); ++i) {
      // Keys at 0.2 and 0.6 become -0.8, -0.4, 0.2, 0.6, 1.2 and 1.6. The copies stay in the
      // track, so Sample can blend across the seam and SettingAt finds the last setting of the
      // previous cycle.
      keys.insert(keys.begin(), cycle[cycle.size() - 1 - i])->time -= 1;
      keys.emplace_back(cycle[i]).time += 1;
    }
  }
  const auto slopeAfter = [&](std::size_t i) {
    return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
  };
  // The outermost keys keep a slope of zero. In a loop they are copies outside 0..1, so this does
  // not show.
  for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
    for (int axis = 0; axis < 4; ++axis)
      keys[i].slope[axis] = SlopeBetween(slopeAfter(i - 1)[axis], slopeAfter(i)[axis]);
  }
}

}  // namespace engine
