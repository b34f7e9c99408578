#pragma once

#include <deque>

#include "engine/animation/animator.h"
#include "engine/base/math/curve.h"
#include "game/level/definition/level_types.h"
#include "game/ui/widgets.h"

namespace game {

enum class RewardsType;

/// A needle that swings over multipliers of the level reward, until the player stops it with a video.
class MultiplierRV : public Component {
 public:
  static void Describe(Schema<MultiplierRV>& schema);

  float speed = 0;  ///< Gauge lengths a second; 0 once stopped.
  Ref<Animator> _anim;
  float time = 0;  ///< Where the needle stands, 0..1.
  int direction = 1;
  std::vector<float> mlRange;  ///< Where each zone ends, rising. A bound belongs to the zone above it.
  std::vector<int> mlScoreRange;
  int multiplayerScoreVal = 0;
  int scoreIndex = 0;
  Ref<Label> CoinText;
  Ref<Button> ClaimBtn;
  Ref<SceneObject> meter;
  Ref<Label> rewardedText;
  Ref<Transform> startPos;  ///< Where the coins set out from; the gauge's own place if unset.
  Template coin;
  int maxCoinToSpawn = 7;
  Curve animCurve;                           ///< The ease of a coin's flight.
  std::vector<Ref<SceneObject>> UIElements;  ///< The other ways off the panel.
  std::deque<Ref<SceneObject>> coinsQ;
  Ref<Transform> target;  ///< Where the coins go: the wallet's coin icon if unset.
  bool isPlayingHaptics = false;

  void OnClickClaimButton();
  int GetMultiplier() const { return multiplayerScoreVal; }
  void StopAnimation();
  void PlayHaptics(float delayAmount);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame(float dt) override;
  void LookUp();
  void SetClaiming(bool isClaiming);
  void GiveUserReward(RewardsType reward);
  Routine CoinStream(int amount);
  Routine Haptics(float delayAmount);
  void Report(std::string_view what) const;

  bool isRewarded_ = false;
};

/// One stage of the zone meter.
class ZoneContainer : public Asset {
 public:
  static void Describe(Schema<ZoneContainer>& schema);

  Ref<Sprite> bgSprite;
  Ref<Sprite> fillSprite;
  Environments environment{};  ///< The place that the stage stands for.
  int unlockCounter = 1;       ///< Showings that fill it.
};

/// A picture that fills by one step at each showing, and then gives way to the next.
class ZonesController : public Component {
 public:
  static void Describe(Schema<ZonesController>& schema);

  std::vector<Ref<ZoneContainer>> zones;
  int totalZones = 6;
  float fillTime = 1;
  Ref<Picture> zoneBg;
  Ref<Picture> zoneFiller;
  Ref<Picture> progressFiller;
  Ref<ZoneContainer> curZoneObj;

 private:
  void OnStart() override;
};

}  // namespace game
