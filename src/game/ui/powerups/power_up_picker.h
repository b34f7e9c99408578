#pragma once

#include "game/player/powerups/power_ups.h"
#include "game/ui/widgets.h"

namespace game {

class PowerUpController;
enum class RewardsType;

struct PowerupData {
  static void Describe(Schema<PowerupData>& schema);

  PowerUps powerupType = PowerUps::None;
  Ref<Sprite> icon;
};

/// Lets the player start an unlocked power-up from the stock during a level, and refill the stock with a video.
class PowerUpPicker : public Component {
 public:
  static void Describe(Schema<PowerUpPicker>& schema);

  static constexpr int kRefill = 3;

  std::vector<PowerupData> powerups;  ///< What it may offer, in this order.
  Ref<PowerUpController> controller;

  virtual void EnablePowerupList() = 0;
  virtual void DisablePowerupList() = 0;

  /// Comes back as it was, unless a kind is selected.
  void EnableAfterPause();
  void OnClickAdBtn();

 protected:
  static int Stock();
  static int UnlockedCount();
  static void Report(const std::string& what);

  std::vector<PowerupData> Unlocked() const;
  void Start(PowerUps kind);

 private:
  virtual void ShowIfOfUse() = 0;
  virtual void Refill() = 0;

  void OnEnable() override;
  void UserReward(RewardsType reward);
};

}  // namespace game
