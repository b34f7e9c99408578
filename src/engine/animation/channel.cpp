/*
 * Turns the dotted names that clips use into shared Channel objects, and reads and mirrors the
 * values written for them. Each distinct name is parsed once into a table that lasts as long as
 * the process, so a channel's address and id both identify it and other code can compare or index
 * by them.
 */
#include "engine/animation/channel.h"

#include <map>

#include "engine/base/text/text.h"
#include "engine/content/values.h"

namespace engine {
namespace {

Channel::Kind KindNamed(std::string_view name, const Location& where) {
  using enum Channel::Kind;
  static const std::map<std::string_view, Channel::Kind> kinds{{"turn", Turn},    {"move", Move}, {"scale", Scale},
                                                               {"reach", Reach},  {"hold", Hold}, {"show", Show},
                                                               {"active", Switch}};
  const auto found = kinds.find(name);
  if (found == kinds.end())
    throw DataError(where, fmt::format("'{}' is none of turn, move, scale, reach, hold, show and active", name));
  return found->second;
}

// 0 marks a type that cannot be blended, which Parse then makes a Switch.
int FloatsIn(const std::type_info& type) {
  if (type == typeid(Color) || type == typeid(Vec4)) return 4;
  return type == typeid(Vec3) ? 3 : type == typeid(Vec2) ? 2 : type == typeid(float) ? 1 : 0;
}

// One word is a node to turn, two are a node and a kind, three are a node, a component and its
// field. "Head.move" gives node Head and kind Move. With four or more words the field stays null
// and the name is refused.
Channel Parse(const std::string& name, int id, const Location& where) {
  const std::vector<std::string_view> words = Split(name, '.');
  Channel channel{id, name, std::string(words[0])};
  if (words.size() == 2) channel.kind = KindNamed(words[1], where);
  if (words.size() <= 2) return channel;

  channel.component = &Types::Get(words[1], TypeInfo::Kind::Component, where);
  channel.field = words.size() == 3 ? channel.component->FindField(words[2]) : nullptr;
  if (!channel.field) throw DataError(where, fmt::format("'{}' names no field of {}", name, words[1]));
  channel.floats = FloatsIn(*channel.field->type);
  channel.kind = channel.floats > 0 ? Channel::Kind::Number : Channel::Kind::Switch;
  return channel;
}

}  // namespace

const Channel& Channel::Named(const std::string& name, const Location& where) {
  static std::map<std::string, Channel> channels;
  // "Head" and "Head.turn" must give the same channel, or one joint would get two tracks.
  const std::string key = name.size() > 5 && name.ends_with(".turn") ? name.substr(0, name.size() - 5) : name;
  const auto known = channels.find(key);
  if (known != channels.end()) return known->second;
  // The map never moves its entries, so the reference stays valid. If Parse throws, nothing is
  // stored and no id is used up.
  return channels.emplace(key, Parse(key, static_cast<int>(channels.size()), where)).first->second;
}

Vec4 Channel::Read(const Node& value) const {
  Vec4 numbers = Neutral();
  if (kind == Kind::Number) {
    field->read(&numbers, value, {});
  } else if (kind == Kind::Turn && value.IsScalar()) {
    // A lone number turns about x: 30 becomes (30, 0, 0, 0).
    numbers.x = value.Float();
  } else if (BendsLimb() && value.IsList() && value.Items().size() == 4) {
    ReadValue(numbers, value, {});
  } else {
    Vec3 three;
    ReadValue(three, value, {});
    // Three numbers leave w at 1, so a reach written without a firmness is fully firm.
    numbers = {three, 1};
  }
  return numbers;
}

const Channel& Channel::Opposite() const {
  if (!node.ends_with('L') && !node.ends_with('R')) return *this;
  std::string other = name;
  // The node is the first word of the name, so its last letter has the same index in both:
  // "ArmL.reach" becomes "ArmR.reach".
  other[node.size() - 1] = node.ends_with('L') ? 'R' : 'L';
  return Named(other, {});
}

Vec4 Channel::Mirrored(Vec4 value) const {
  // Mirroring flips the angles about y and z but keeps the one about x: (10, 20, 30) becomes (10,
  // -20, -30). Offsets flip only x, and w is kept.
  if (kind == Kind::Turn) return value * Vec4(1, -1, -1, 1);
  return kind == Kind::Move || BendsLimb() ? value * Vec4(-1, 1, 1, 1) : value;
}

}  // namespace engine
