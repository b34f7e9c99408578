#pragma once

#include <string>

#include "engine/base/math/math.h"
#include "engine/content/types.h"

namespace engine {

/// One thing that clips can change, on a node that is found by its name.
struct Channel {
  enum class Kind {
    Turn,    ///< Euler angles, on top of the rest pose.
    Move,    ///< An offset from the rest pose.
    Scale,   ///< A factor on the rest pose.
    Reach,   ///< Where a hand or foot goes, from its rest place, in the animator's space; w is how firmly.
    Hold,    ///< Where a hand goes, from its shoulder, in lengths of its arm and in the chest's space; w as above.
    Show,    ///< The size of an object that is hidden at 0, which is also its value before the first key.
    Number,  ///< A component's field of up to four floats.
    Switch,  ///< Any other field, or the object's `active`: it changes in steps.
  };

  /// The one channel of that name: "Head", "Head.move", "Panel.Rect.position". Throws a DataError that blames `where`.
  static const Channel& Named(const std::string& name, const Location& where);

  /// A key's value as four numbers.
  Vec4 Read(const Node& value) const;

  /// What leaves a node at rest. A field has no such value: it rests at whatever content gave it.
  Vec4 Neutral() const { return kind == Kind::Scale ? Vec4(1) : Vec4(0); }

  bool BendsLimb() const { return kind == Kind::Reach || kind == Kind::Hold; }

  /// The same channel of the limb on the other side, and a value as that limb would have it.
  const Channel& Opposite() const;
  Vec4 Mirrored(Vec4 value) const;

  int id;  ///< Small, and the same throughout the process.
  std::string name;
  std::string node;  ///< Empty for the animator's own object.
  Kind kind = Kind::Turn;
  const TypeInfo* component = nullptr;
  const FieldInfo* field = nullptr;
  int floats = 0;  ///< Of a Number.
};

}  // namespace engine
