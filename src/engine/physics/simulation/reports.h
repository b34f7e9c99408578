#pragma once

#include "engine/physics/contacts.h"
#include "engine/physics/simulation/pairs.h"

namespace engine::simulation {

/// News of a pair for the ContactListeners. It holds nothing that a listener could take away.
class Report {
 public:
  enum class Moment { Enter, Stay, Exit };

  Report(const Pair& pair, Moment moment);

  /// The ids of the two shapes.
  std::pair<int, int> Ids() const { return ids_; }

  void TellBothSides() const;

 private:
  void Tell(const Collision& side, const Collision& other) const;
  void Tell(SceneObject& object, const Collision& other) const;
  void Tell(ContactListener& listener, const Collision& other) const;

  std::pair<int, int> ids_;
  Moment moment_;
  bool isTrigger_;
  Collision first_;  ///< As the second sees it.
  Collision second_;
};

}  // namespace engine::simulation
