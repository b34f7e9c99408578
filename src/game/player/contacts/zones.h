#pragma once

#include "engine/physics/collider.h"
#include "game/core/prelude.h"

namespace game {

/// The triggers of one kind of ground that the child stands in. Those that overlap act as one.
class Zones {
 public:
  /// Whether the child was in none before.
  bool Enter(Collider& zone) {
    std::erase_if(zones_, [&](const Ref<Collider>& known) { return !known || known == &zone; });
    zones_.emplace_back(zone);
    return zones_.size() == 1;
  }

  /// Whether that was the last. One that has been hidden meanwhile sent no exit, and no longer counts.
  bool Leave(Collider& zone) {
    const auto isGone = [&](const Ref<Collider>& known) {
      return !known || known == &zone || !known->IsActiveAndEnabled();
    };
    return std::erase_if(zones_, isGone) > 0 && zones_.empty();
  }

  /// Whether it was in any.
  bool LeaveAll() { return !std::exchange(zones_, {}).empty(); }

  bool IsInside() const { return !zones_.empty(); }

  /// For what is to happen once a step, however many there are.
  bool IsFirst(const Collider& zone) const { return IsInside() && zones_.front() == &zone; }

 private:
  std::vector<Ref<Collider>> zones_;
};

}  // namespace game
