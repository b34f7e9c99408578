#pragma once

#include "engine/animation/animator.h"
#include "game/ui/widgets.h"

namespace game {

enum class RewardsType;

/// A needle that swings over multipliers of the level reward, until the player stops it with a video.
class MultiplierRV : public Component {
 public:
  static void Describe(Schema<MultiplierRV>& schema);

  Ref<Animator> gauge;
  std::vector<float> mlRange;  ///< Where each zone ends, in 0..1.
  std::vector<int> mlScoreRange;
  Ref<Label> CoinText;
  Ref<Button> ClaimBtn;
  Ref<Label> rewardedText;
  Template coin;
  int maxCoinToSpawn = 7;
  std::vector<Ref<SceneObject>> UIElements;  ///< The other ways off the panel.

  void OnClickClaimButton();
  int GetMultiplier() const { return mlScoreRange.at(zone_); }
  void StopAnimation() { isSwinging_ = false; }
  void PlayHaptics(float delayAmount);

 private:
  void OnEnable() override;
  void OnFrame(float dt) override;
  void SetClaiming(bool isClaiming);
  void GiveUserReward(RewardsType reward);
  Routine CoinStream(int amount);
  void Report(std::string_view what) const;

  float time_ = 0;
  int direction_ = 1;
  int zone_ = 0;
  bool isSwinging_ = true;
  bool isRewarded_ = false;
  Tween haptics_;
};

/// One stage of the zone meter.
class ZoneContainer : public Asset {
 public:
  static void Describe(Schema<ZoneContainer>& schema);

  Ref<Sprite> bgSprite;
  Ref<Sprite> fillSprite;
  int unlockCounter = 1;
};

/// A picture that fills by one step at each showing, and then gives way to the next.
class ZonesController : public Component {
 public:
  static void Describe(Schema<ZonesController>& schema);

  std::vector<Ref<ZoneContainer>> zones;
  float fillTime = 1;
  Ref<Picture> zoneBg;
  Ref<Picture> zoneFiller;
  Ref<Picture> progressFiller;

 private:
  void OnStart() override;
};

}  // namespace game
