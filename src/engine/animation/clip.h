#pragma once

#include <map>

#include "engine/animation/channel.h"
#include "engine/content/content.h"
#include "engine/content/operations.h"

namespace engine {

/// Poses over time, for any tree that has nodes of those names (see docs/animation.md).
class Clip : public Asset {
 public:
  /// A sine that is added to a track's keys.
  struct Wave {
    Vec4 amount;
    float cycles = 1;
    float phase = 0;
  };

  struct Key {
    float time;  ///< In 0..1, as all times inside a clip are.
    Vec4 value;
    Vec4 slope;
    Node setting;  ///< The value of a Switch.
  };

  struct Track {
    const Channel* channel;
    std::vector<Key> keys;
    std::vector<Wave> waves;
  };

  struct Event {
    float time;
    OperationList operations;
  };

  static void Describe(Schema<Clip>& schema);

  float length = 1;  ///< Seconds.
  bool loop = false;
  bool linear = false;             ///< Straight from key to key, not in curves.
  bool mirrored = false;           ///< What the left limbs do, the right ones do half a cycle later.
  float groundSpeed = 0;           ///< How fast the ground must pass for the feet to stand still on it.
  Vec3 travel{0};                  ///< Root motion: how far one cycle carries the character,
  float turn = 0;                  ///< and how far it turns it.
  std::vector<std::string> actor;  ///< The templates that previews show it on.

  /// The last word of its content name.
  std::string_view Name() const;

  const std::vector<Track>& Tracks() const { return tracks_; }
  const std::vector<Event>& Events() const { return sortedEvents_; }

  /// Where in the clip it is after playing that many times its length.
  float TimeAt(float cycles) const { return loop ? Wrap(cycles, 1) : Clamp01(cycles); }

  Vec4 Sample(const Track& track, float time) const;

  /// The value that a Switch has at that time; null before its first key.
  static const Node* SettingAt(const Track& track, float time);

 private:
  void Build(const Node& node);
  float ReadTime(const Node::Entry& entry) const;
  Track& TrackOf(const Channel& channel);
  void AddOtherSide();
  void Smooth(Track& track) const;

  Node poses_;
  Node waves_;
  Node events_;
  std::vector<Track> tracks_;
  std::vector<Event> sortedEvents_;
};

}  // namespace engine
