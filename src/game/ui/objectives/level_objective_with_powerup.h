#pragma once

#include "engine/animation/animator_graph.h"
#include "game/core/generic_singleton.h"

namespace game {

class ObjectivePopup;
class PowerUpOffers;
enum class RewardsType;

/// The popup that tells the level's task and offers two power-ups to start it with.
class LevelObjectiveWithPowerup : public GenericSingleton<LevelObjectiveWithPowerup> {
 public:
  static void Describe(Schema<LevelObjectiveWithPowerup>& schema);

  Ref<ObjectivePopup> objectivePanelWithPowerup;
  Ref<PowerUpOffers> offers;

  /// `callBack` runs when the player taps to go on or has taken an offer. `animatedThumbnail` may be empty.
  void ShowObjectives(const std::string& description, Ref<AnimatorGraph> animatedThumbnail,
                      std::function<void()> callBack);

  void OnClickCashBuyBtn();
  void OnClickWatchAdBtn();
  void OnCoinsEffectComplete();

 private:
  void OnEnable() override;
  void UserReward(RewardsType reward);
};

}  // namespace game
