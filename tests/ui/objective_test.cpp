/*
 * Checks the screen between the play button and the start of a level: the typed task, the
 * power-ups offered for coins or a video, and the slot that shows an objective's icon. Offers have
 * to be added before Open, because Open launches the game and taps play. Open also counts
 * StartLevel events, which lets a test tell one start from two.
 */
#include "game/ui/objectives/objective_ui.h"
#include "game/ui/offers/power_btn.h"
#include "interface_fixture.h"
#include "support/engine_fixture.h"

namespace {

using namespace game;
using testing::Contains;
using testing::Not;

class Objective : public support::InterfaceTest {
 protected:
  void Offer(const std::string& powerups) {
    driver.Content().Add("Economy/PowerUpOffers", "{asset: ObjectivePowerUp_SO, powerups: " + powerups + "}");
  }

  void Open(int level) {
    Launch(level);
    LevelsManager::StartLevel.Add([this] { ++starts; });
    Do("tap OnClickPlayBtn");
  }

  static std::string NameOfOffer(int index) { return FindComponents<PowerBtn>().at(index)->Object().name; }

  static constexpr auto kTwoOffers = "[{type: Sprint, icon: 👟, price: 50}, {type: Hop, icon: 🐰, price: 50}]";
  int starts = 0;
};

TEST_F(Objective, TheTaskIsTypedOutAndCanBeSkippedBeforeATapStartsTheLevel) {
  Open(1);
  // The skip button is missing at 1.4 seconds and there at 1.9, with the text still incomplete.
  // After the skip, the tap that starts the level is refused at 0.8 seconds and accepted at 1.
  Do("wait 1.4");
  EXPECT_FALSE(CanTap("OnClickTextSkip"));
  Do("wait 0.5");
  EXPECT_THAT(Texts(), Not(Contains("Turn the tea green!")));
  Do("tap OnClickTextSkip");
  EXPECT_THAT(Texts(), Contains("Turn the tea green!"));
  Do("wait 0.8");
  EXPECT_FALSE(CanTap("FadeObjects"));
  Do("wait 0.2\ntap FadeObjects");
  EXPECT_EQ(starts, 1);
}

TEST_F(Objective, BuyingDuringTheTypingStartsTheLevelOnceWhenTheCoinsHaveFlown) {
  Offer(kTwoOffers);
  Open(2);
  Do("wait 0.9\ntap OnClickCashBuyBtn");
  EXPECT_EQ(Pref("Cash"), 0);
  EXPECT_EQ(Prefs().CurrentPowerup, NameOfOffer(0));
  EXPECT_THAT(Events(), Contains("GamePlay:ObjectivePanel:Chapter0:Level2:ClickBuyCoin"));
  EXPECT_EQ(starts, 0);
  // The button does not turn up in these 5 seconds because the purchase starts the level by
  // itself. The wait also leaves time for a second start to be counted.
  EXPECT_NE(ErrorOf("until button FadeObjects 5"), "");
  EXPECT_EQ(starts, 1);
}

TEST_F(Objective, EachButtonPaysForItsOwnOfferWhicheverWasTappedBefore) {
  Offer(kTwoOffers);
  Open(2);
  Do("wait 1\ntap OnClickWatchAdBtn\nskip-ad\nwait 0.5\ntap OnClickCashBuyBtn");
  EXPECT_EQ(Prefs().CurrentPowerup, NameOfOffer(0));

  Do("quit");
  Open(2);
  // The purchase of the first round used up the 50 coins, which is why this tap is turned down.
  Do("wait 1\ntap OnClickCashBuyBtn");
  EXPECT_THAT(Texts(), Contains("Not enough coins!"));
  const std::string forVideo = NameOfOffer(1);
  // Both rounds add to the same counter, so it is cleared here to count the video's start alone.
  starts = 0;
  Do("tap OnClickWatchAdBtn\nwatch-ad\nwait 0.2");
  EXPECT_EQ(Prefs().CurrentPowerup, forVideo);
  EXPECT_EQ(starts, 1);
}

TEST_F(Objective, RidesAndSwimmingAreNeverOffered) {
  // Sprint is neither a ride nor swimming, yet as the one kind left over it gets no button either.
  Offer("[{each: {type: [Swim, Balloon, hoverboard, unicorn, Sprint]}, type: $type, icon: 👟, price: 1}]");
  Open(2);
  Do("until button FadeObjects");
  EXPECT_THAT(FindComponents<PowerBtn>(), testing::IsEmpty());
}

using ObjectiveSlot = support::EngineTest;

TEST_F(ObjectiveSlot, TakesTheIconThatFliesIntoItAndIsTickedOff) {
  const Ref<SceneObject> panel = Spawn(R"(
    Canvas:
    children:
      Slot:
        Rect: {at: [300, 600], size: 100}
        scale: 0.1
        Picture:
        ObjectiveUI: {iconType: GreenSauce, itemIcon: Icon, container: ., completeObj: Tick, effect: Sparks,
                      normalBg: Theme/Blue, curBg: Theme/Amber}
        children: {Icon: {Picture: }, Tick: {active: false, scale: 0}, Sparks: {active: false, PanelParticles: {bursts: 3}}}
      Flyer:
        ObjectiveItem: {icon: Body, particle: Trail}
        children: {Body: {Rect: 80}, Trail: {active: false, PanelParticles: }})");
  const Ref<ObjectiveUI> slot = panel->GetComponentInChildren<ObjectiveUI>();
  const Ref<ObjectiveItem> flyer = panel->GetComponentInChildren<ObjectiveItem>();

  flyer->FlyIcon(slot);
  Pass(1.1);
  // The slot lies {300, 600} away from the canvas centre {540, 960}, which makes {840, 1560} on
  // screen.
  EXPECT_THAT(flyer->icon->Position(), support::IsNear({840, 1560, 0}, 0.1f));
  EXPECT_FALSE(flyer->Object().IsActive());
  EXPECT_EQ(slot->itemIcon->sprite, Sprite::Named("Icons/GreenSauce"));

  slot->SetCurrentObjective();
  slot->Alert();
  Pass(3.5);
  EXPECT_EQ(slot->container->sprite, slot->curBg);
  EXPECT_NEAR(slot->Object().LocalScale().x, 1.2f, 1e-3f);

  slot->CompleteObjective();
  Pass(0.3);
  EXPECT_NEAR(slot->completeObj->WorldScale().x, 1, 1e-3f);
  EXPECT_TRUE(slot->effect->IsPlaying());
}

}  // namespace
