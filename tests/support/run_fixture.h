#pragma once

#include "support/arena_fixture.h"

namespace support {

/// The arena level with a minigame at its start: a kart run whose track is written by the test.
class RunTest : public ArenaTest {
 protected:
  /// `track` lists the children of a kart run along +x, as YAML; the finish stands at `finish` metres.
  void StartKart(const std::string& track, float finish = 120);

  /// The same for the flight, with `changes` to its template.
  void StartFlight(const std::string& changes = "{}");

  /// Lets frames pass until `done`, or fails after `seconds`.
  void Until(const std::function<bool()>& done, double seconds = 30);

  double Now() const;
};

}  // namespace support
