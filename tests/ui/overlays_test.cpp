/*
 * Checks what is drawn over the game: toasts, the panel that keeps clear of banners and cut-outs,
 * and the markers that point at targets. Expected positions are screen coordinates, 1080 by 1920
 * at first and 1080 by 2400 once the window is 540 by 1200. The marker tests spawn targets for a
 * camera at the origin, let frames pass and read the indicator each target was given.
 */
#include "engine/device/screen.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/pointers/indicator.h"
#include "game/ui/pointers/off_screen_indicator.h"
#include "game/ui/pointers/target.h"
#include "game/ui/safe_area.h"
#include "game/ui/toast.h"
#include "support/engine_fixture.h"

namespace {

using namespace game;
using support::IsNear;
using Overlays = support::EngineTest;

TEST_F(Overlays, ASecondToastReplacesTheFirstAndRestartsItsTime) {
  Toast::current().Show("One", 1.5f, false);
  Pass(1);
  Toast::current().Show("Two", 1.5f, false);
  // At 2.4 seconds the first toast's time is long over, but the second runs from 1 to 2.5, so it
  // still shows; at 2.6 it is gone.
  Pass(1.4);
  EXPECT_EQ(Toast::current().toast_Text->text, "Two");
  EXPECT_EQ(Toast::current()._canvasGroupToast->alpha, 1);
  Pass(0.2);
  EXPECT_EQ(Toast::current()._canvasGroupToast->alpha, 0);

  Toast::current().Object().Destroy();
  Frames();
  Toast::current().Show("Stays", false);
  Pass(5);
  EXPECT_EQ(Toast::current()._canvasGroupLayer->alpha, 1);
}

TEST_F(Overlays, TheSafeAreaMakesRoomBelowForTheBannerAndFollowsTheWindow) {
  Rect& panel = Rect::Of(Spawn<SafeArea1>("{Canvas: , children: {Panel: {SafeArea1: }}}")->Object());
  AdsManager::onBannerShow.Raise();
  // The banner takes 200: 1920 / (1920 + 200) is about 0.906 of the height. The lower edge rises
  // to 1920 × 200 / 2120, about 181.1, while the top stays where it was.
  EXPECT_FLOAT_EQ(panel.anchor.max.y, 1920.0f / 2120);
  EXPECT_NEAR(panel.ScreenArea().min.y, 181.1f, 0.1f);
  EXPECT_NEAR(panel.ScreenArea().max.y, 1920, 0.1f);

  Screen::SetWindowPixels({540, 1200});
  EXPECT_FLOAT_EQ(panel.anchor.max.y, 2400.0f / 2600);

  *SafeArea1::Sim = SafeArea1::SimDevice::Pixel3XL_LSL;
  AdsManager::onBannerHidden.Raise();
  EXPECT_NEAR(panel.ScreenArea().min.y, 0, 0.1f);
  EXPECT_NEAR(panel.ScreenArea().max.y, 2400 * 0.94223f, 0.1f);

  const Ref<SceneObject> misplaced = Spawn("SafeArea1:");
  Frames();
  EXPECT_FALSE(misplaced);
  EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST(ArrowPlacement, MeetsTheRectangleOnTheWayToTheTarget) {
  struct Case {
    Vec3 point;
    Vec2 position;
    float angle;
  };
  // An offset from the centre is cut to the bounds along its own direction: {1000, 1000} becomes
  // {486, 486}, so the arrow sits at {1026, 1446}. With z below 0 the point is behind and the
  // offset is reversed, which gives {54, 474}. The last case has no offset at all and falls to the
  // bottom edge, 960 - 864 = 96.
  for (const Case& arrow : {Case{{1540, 1960, 5}, {1026, 1446}, 45}, Case{{540, 9000, 5}, {540, 1824}, 90},
                            Case{{-500, 960, 5}, {54, 960}, 180}, Case{{1540, 1960, -5}, {54, 474}, -135},
                            Case{{540, 960, -5}, {540, 96}, -90}}) {
    const ArrowPlace place = PlaceArrow(arrow.point, {540, 960}, {486, 864});
    EXPECT_THAT(Vec3(place.position, place.angle), IsNear({arrow.position, arrow.angle}, 0.01f));
  }
}

class Pointers : public support::EngineTest {
 protected:
  Pointers() { Spawn("Camera:"); }

  Ref<OffScreenIndicator> SpawnIndicator() {
    return Spawn<OffScreenIndicator>(R"(
      Canvas:
      OffScreenIndicator:
      BoxObjectPool: {pooledObject: Panels/Markers/Box, willGrow: false}
      ArrowObjectPool: {pooledObject: Panels/Markers/Arrow}
      PointerObjectPool: {pooledObject: Panels/Markers/Hand})");
  }
};

TEST_F(Pointers, AnArrowFollowsTheBoundsAndTheWindowAndGoesWithItsTarget) {
  const Ref<Target> target = Spawn<Target>("{at: [40, 40, 10], Target: {needDistanceText: true}}");
  const Ref<OffScreenIndicator> indicator = SpawnIndicator();
  const auto place = [&] {
    Frames();
    return target->indicator->Object().Position();
  };
  EXPECT_THAT(place(), IsNear({1026, 1446, 0}, 0.1f));
  EXPECT_EQ(target->indicator->distanceText->text, "57 m");
  indicator->UpdateScreenBoundOffset();
  indicator->UpdateScreenBoundOffset();
  // The two calls together narrow the sideways bound from 486 to 216, and on the diagonal both
  // coordinates move in by the same 270.
  EXPECT_THAT(place(), IsNear({756, 1176, 0}, 0.1f));
  indicator->ResetScreenBoundOffset();
  Screen::SetWindowPixels({540, 1200});
  // The taller window moves the centre to y 1200, and 1200 + 486 = 1686.
  EXPECT_THAT(place(), IsNear({1026, 1686, 0}, 0.1f));

  target->Object().Destroy();
  Frames(2);
  EXPECT_FALSE(FindComponent<Indicator>());
}

TEST_F(Pointers, ATargetInSightGetsABoxAHandOrNothing) {
  SpawnIndicator();
  const Ref<Target> boxed = Spawn<Target>("{at: [40, 0, 10], Target: {needBoxIndicator: true, titleText: Cake}}");
  Frames();
  EXPECT_EQ(boxed->indicator->Type(), IndicatorType::ARROW);

  boxed->Object().SetPosition({0, 0, 10});
  // The first target holds the box and the box pool may not grow, so this one goes without a
  // marker.
  const Ref<Target> oneBoxTooMany = Spawn<Target>("{at: [1, 0, 10], Target: {needBoxIndicator: true}}");
  const Ref<Target> pointedAt = Spawn<Target>("{at: [0, 1, 10], Target: {needPointIndicator: true}}");
  const Ref<Target> plain = Spawn<Target>("{at: [0, -1, 10], Target: }");
  Frames();
  EXPECT_EQ(boxed->indicator->title->text, "Cake");
  EXPECT_THAT(boxed->indicator->Object().Position(), IsNear({540, 960, 0}, 0.1f));
  EXPECT_FALSE(oneBoxTooMany->indicator);
  EXPECT_EQ(pointedAt->indicator->Type(), IndicatorType::POINTER);
  EXPECT_FALSE(plain->indicator);
  // The box and the hand are left; the arrow that the first target had while out of sight no
  // longer counts.
  EXPECT_EQ(FindComponents<Indicator>().size(), 2u);
}

}  // namespace
