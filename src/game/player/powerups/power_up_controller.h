#pragma once

#include "game/player/powerups/power_ups.h"
#include "game/ui/widgets.h"

namespace game {

class CharacterCustomization;
class OffScreenIndicator;
class PowerUp;
class PowerUPScrollView;

/// Starts, times and ends the child's power-ups, and tells the rest of the game which is active.
class PowerUpController : public Component {
 public:
  static void Describe(Schema<PowerUpController>& schema);

  static inline RunEvent<> PowerUpIsStarting;  ///< Before it has changed anything on the child.
  static inline RunEvent<> PowerUpIsActivated;
  static inline RunEvent<> PowerUpIsFinished;  ///< The last one has ended.

  Ref<PowerUPScrollView> powerUPScrollView;
  std::vector<Ref<PowerUp>> powerUps;  ///< Those on the child, in the order of PowerUps.
  Ref<SceneObject> powerUpBtn;
  Ref<Picture> btnIcon;
  Ref<Label> powerUpCounter;
  Ref<Picture> timerFiller;
  Ref<SceneObject> timerObject;
  Ref<Picture> coolDownFiller;
  Ref<CharacterCustomization> customize;
  Ref<OffScreenIndicator> offScreenIndicator;

  void Init() { activePowers_.clear(); }

  /// Starts the selected kind, for one use from the stock and for its own time.
  void StartPowerUp();
  void SetPowerUp(int powerIndex);

  /// These two cost nothing, and last until another starts or the level ends.
  void SetObjectivePowerup();
  void SetFloorPowerUp(int powerIndex);

  void PausePower();
  void ContinuePowerUp();
  void PauseHidePower();
  void StartTimerAfterHulkCut();

  void OnOverrideButtonPowerup();
  void FinishButtonPowerUp();
  void FinishPower();
  void OnFailure() { CancelStockRun(); }

  void EnableButton();
  void DisableButton();
  void UpdateCounter(int count);
  void Revive() { EnableButton(); }

  /// A roll counts only while the child moves, unless `ignoreMagnitude`.
  bool CheckActivePowerUp(PowerUps power, bool ignoreMagnitude = false) const;
  bool CheckAnyPowerUpActivated() const { return !activePowers_.empty(); }
  PowerUps CheckPowerBeforeFail() const;

 private:
  void OnEnable() override;

  void MakeRoom();
  void Run(PowerUp& powerUp);
  void CancelStockRun();

  void StartTimers(float activeTime);
  void StopTimers();
  Routine PowerUptimer(float duration);
  Routine PowerUpCoolDown(float activeWait, float coolDownTime);
  Routine Drain(Ref<Picture> filler, float duration);

  std::vector<Ref<PowerUp>> activePowers_;
  Ref<PowerUp> activePowerBeforeFailure_;

  // The run of a power-up from the stock: its active time and its cool-down.
  int powerUpIndex_ = 0;
  bool isAnyActive_ = false;
  bool awaitsHulkIntro_ = false;
  bool isTimerRunning_ = false;
  bool isCoolDownRunning_ = false;
  float remainingTime_ = 0;
  bool showBtn_ = false;
  RoutineHandle timer_;
  RoutineHandle coolDown_;
};

}  // namespace game
