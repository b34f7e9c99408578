#pragma once

#include "game/core/prelude.h"

namespace game::OmraTeam::Minigames::Flying {

class EnvironmentController;

/// One tile of the flight's course: hurdles at random heights, and a spot for a pick-up before each.
class GroundTileManager : public Component {
 public:
  static void Describe(Schema<GroundTileManager>& schema);

  int _numberOfHurdles = 3;
  Ref<Transform> _hurdlesContainer;
  Template _hurdlePrefab;
  Ref<Transform> _powerUpsContainer;
  std::vector<Ref<Transform>> _hurdles;
  std::vector<Ref<Transform>> _powerUpPoints;
  Ref<EnvironmentController> _envController;

  static constexpr float kTileDepth = 10;
  static constexpr float kHiddenShare = 0.3f;

  void Initialize(EnvironmentController& controller) { _envController = controller; }
  void CreateHurdles(bool firstTile);
  void CreatePowerUps(bool firstTile);
  void ResetHurdles();
  void ResetPowerUps(float distanceCovered);

 private:
  void PlaceHurdle(Transform& hurdle);
  void Fill(Transform& point, int rule);

  std::unordered_map<std::string, Vec3> scales_;  ///< Of each kind of pick-up, as made.
};

}  // namespace game::OmraTeam::Minigames::Flying
