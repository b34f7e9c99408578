/*
 * Spawns two meters from short scene descriptions, lets time pass and checks the fill amounts, the
 * saved progress and the chosen multiplier. The zone meter takes its starting point from
 * Userprefs, which each case sets before the spawn, and writes the next one back. The gauge is a
 * single object throughout its test, so later steps build on the time and index that earlier ones
 * left.
 */
#include "game/ui/effects/meters.h"

#include "game/core/saved/userprefs.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/ads/rewards_type.h"
#include "support/engine_fixture.h"

namespace {

using namespace game;
using Meters = support::EngineTest;

TEST_F(Meters, TheZoneMeterFillsAStepAtEachShowingAndThenMovesOn) {
  // A showing starts from zone and counter and leaves savedZone and savedCounter. With 3 steps,
  // counter 1 gives a fill of 2/3 and saves 2, while counter 2 fills the meter and saves zone 1,
  // counter 0. Zone 2 equals totalZones, so nothing moves and the fill keeps the 0.5 it was
  // spawned with.
  struct Case {
    int zone, counter;
    int savedZone, savedCounter;
    float fill;
  };
  // Three zones are laid out, but the meter counts only two: the last of three steps moves on.
  for (const Case& showing : {Case{0, 0, 0, 1, 1 / 3.0f}, Case{0, 1, 0, 2, 2 / 3.0f}, Case{0, 2, 1, 0, 1},
                              Case{1, 0, 2, 0, 1}, Case{2, 0, 2, 0, 0.5f}}) {
    SCOPED_TRACE(showing.zone * 10 + showing.counter);
    Userprefs& prefs = Userprefs::Instance();
    prefs.ZoneIndex = showing.zone;
    prefs.CurZoneCounter = showing.counter;
    const Ref<ZonesController> meter = Spawn<ZonesController>(R"(
      Canvas:
      ZonesController:
        {zoneBg: Bg, zoneFiller: Fill, progressFiller: Ring, totalZones: 2,
         zones: [{bgSprite: 🧸, fillSprite: 🧸, unlockCounter: 3}, {bgSprite: 🏠, fillSprite: 🏠, unlockCounter: 1},
                 {bgSprite: 🌻, fillSprite: 🌻, unlockCounter: 1}]}
      children:
        Bg: {Picture: 🎄}
        Fill: {Picture: {sprite: 🎄, fill: Up, fillAmount: 0.5}}
        Ring: {Picture: {sprite: 🎄, fill: Clockwise, fillAmount: 0.5}})");
    Pass(1.5);
    EXPECT_EQ(prefs.ZoneIndex, showing.savedZone);
    EXPECT_EQ(prefs.CurZoneCounter, showing.savedCounter);
    EXPECT_FLOAT_EQ(meter->zoneFiller->fillAmount, showing.fill);
    EXPECT_FLOAT_EQ(meter->progressFiller->fillAmount, showing.fill);
    meter->Object().Destroy();
    Frames();
  }
}

TEST_F(Meters, TheGaugeSwingsAfreshEachTimeItIsShownAndABoundBelongsToTheZoneAbove) {
  const Ref<MultiplierRV> gauge = Spawn<MultiplierRV>(R"(
    Canvas:
    MultiplierRV:
      {_anim: Gauge, meter: Gauge, mlRange: [0.25, 0.5, 1], mlScoreRange: [2, 5, 3], CoinText: Amount, ClaimBtn: Claim,
       rewardedText: Won/Label, coin: {Picture: Icons/Coin}, maxCoinToSpawn: 3}
    children:
      Gauge:
        Animator: {speed: 0, graph: {states: {multiplier: {clip: {length: 1, poses: {0: {Needle.move: [-1, 0, 0]}, 1: {Needle.move: [1, 0, 0]}}}}}}}
        children: {Needle: }
      Amount: {Label: }
      Claim: {Button: }
      Won: {active: false, children: {Label: {Label: }}})");
  EXPECT_EQ(gauge->coinsQ.size(), 3u) << "the coins are made once, hidden";

  // The zone is the first whose bound lies above the time: the bound 0.5 is not above 0.5, so the
  // next one, 1, decides and gives index 2 with the score 3.
  gauge->time = 0.5f;
  gauge->StopAnimation();
  EXPECT_EQ(gauge->GetMultiplier(), 3);
  EXPECT_EQ(gauge->scoreIndex, 2);
  gauge->time = 1;
  gauge->StopAnimation();
  EXPECT_EQ(gauge->GetMultiplier(), 3) << "no bound lies above the end, so the last zone found holds";

  AdsManager::rewardUser.Raise(RewardsType::DoubleCoins);
  Frames();
  EXPECT_FALSE(gauge->rewardedText->Object().Parent()->IsActiveSelf()) << "another kind of reward pays nothing";

  gauge->ClaimBtn->interactable = false;
  gauge->Object().SetActive(false);
  gauge->Object().SetActive(true);
  EXPECT_EQ(gauge->time, 0);
  EXPECT_EQ(gauge->direction, 1);
  EXPECT_TRUE(gauge->ClaimBtn->interactable);
  // The time moves by about 0.7 a second. After 1.6 seconds it would stand at 1.12, past the end
  // at 1, so the direction has turned by the last check.
  Pass(1);
  EXPECT_NEAR(gauge->time, 0.7f, 0.02f);
  EXPECT_EQ(gauge->GetMultiplier(), 3);
  Pass(0.6);
  EXPECT_EQ(gauge->direction, -1) << "it turns back at the end";
}

}  // namespace
