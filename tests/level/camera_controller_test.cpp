/*
 * Drives the level's camera controller through a running arena level, and checks the result in the
 * framing of the follow camera, the angles and place of the real camera, or the virtual camera
 * that is live. Some tests get there by play, others call the controller directly. Changes take
 * time to blend, so most checks come after a wait.
 */
#include "game/level/camera/camera_controller.h"

#include "engine/camera/camera_brain.h"
#include "engine/device/screen.h"
#include "support/arena_fixture.h"
#include "support/engine_fixture.h"

namespace game {
namespace {

using support::IsNear;

class CameraDirector : public support::ArenaTest {
 protected:
  static CameraController& Director() { return CameraController::Instance(); }
  static Framing& Frame() { return *Director().followCam->framing; }
  static Vec3 Angles() { return Director().MainCamera()->Object().EulerAngles(); }

  // Runs one frame first, so that the brain can take up a change of priority made just before the
  // call.
  Ref<VirtualCamera> Live() {
    driver.Frame();
    return Director().camBrain->GetComponent<CameraBrain>()->LiveCamera();
  }
};

TEST_F(CameraDirector, PlayIsSeenLookingNorthAndSixMetresAcrossAndFromFurtherOffOnceTheItemIsTaken) {
  Start();
  const Camera& camera = *Director().MainCamera();
  EXPECT_THAT(camera.Object().Right(), IsNear(kRight));
  // The points lie three metres to either side of the middle, so their distance on the screen must
  // not exceed its width.
  EXPECT_LE(camera.WorldToScreen({3, 0, 0}).x - camera.WorldToScreen({-3, 0, 0}).x, Screen::Size().x);

  WalkTo(3);
  Do("wait 0.5");
  EXPECT_EQ(Frame().cameraDistance, Director().zoomDistance);
  EXPECT_EQ(Frame().screenY, 0.6f);
  EXPECT_NEAR(Angles().x, Director().zoomRotation, 0.01f);
}

TEST_F(CameraDirector, ALevelMayBringItsOwnValues) {
  // The pairs are distance and pitch: 9 and 30 at the start, 20 and 70 once the item is taken. The
  // checks pack both into one vector to compare them together.
  Start("{}", "LevelController: {useDefaultCamSettings: false, initialCamValue: [9, 30], zoomOutCamValue: [20, 70]}");
  EXPECT_THAT(Vec3(Frame().cameraDistance, Angles().x, 0), IsNear({9, 30, 0}, 0.01f));
  WalkTo(3);
  Do("wait 0.5");
  EXPECT_THAT(Vec3(Frame().cameraDistance, Angles().x, 0), IsNear({20, 70, 0}, 0.01f));
}

TEST_F(CameraDirector, EachStateRaisesItsCameraOverTheFollowCameraAndItsEndDropsIt) {
  using enum GameStates;
  Start();
  // The state that raises a camera, that camera, and the state that drops it again. A case has to
  // end on the follow camera, or the next would start from the wrong one.
  const std::tuple<GameStates, Ref<VirtualCamera>, GameStates> cases[] = {
      {ReactionStart, Director().reactionCam, ReactionComplete},
      {HulkStart, Director().hulkCamera, HulkEnd},
      {InteractionEnvPropStart, Director().rideCamera, InteractionEnvPropEnd},
      {Fail, Director().caughtShot, Revive}};
  for (const auto& [begin, camera, end] : cases) {
    Director().SwitchCamera(begin);
    EXPECT_EQ(Live(), camera) << EnumName(begin);
    Director().SwitchCamera(end);
    EXPECT_EQ(Live(), Director().followCam) << EnumName(end);
  }
}

TEST_F(CameraDirector, TheIntroAndTheReactionAreSeenFromWhereTheLevelSays) {
  Start("{taskType: Give, isReactiveTask: true}", "LevelController: {playIntro: true, introCamPos: {at: [2, 3, -4]}}");
  EXPECT_THAT(Director().camBrain->Position(), IsNear({2, 3, -4}));
  Do("wait 3");
  Steer({0, 1}, [] { return !Child().IsActive(); });
  Do("wait 1");
  EXPECT_THAT(Director().camBrain->Position(), IsNear({1, 2, 4}));
}

TEST_F(CameraDirector, TheCatcherIsShownASecondLaterFromASideThatIsClear) {
  Start();
  // A narrow, tall post two metres in front of the catcher, who faces it. A camera placed straight
  // before him would see only the post, so it has to move aside.
  Spawn("{layer: Obstacles, at: [10, 0, 8], BoxCollider: {size: [0.6, 20, 0.2]}}");
  const Ref<SceneObject> catcher = Spawn("{at: [10, 0, 10], yaw: 180}");
  Director().SetupCaughtCamera(catcher, true);
  Do("wait 0.9");
  EXPECT_EQ(Live(), Director().followCam);
  Do("wait 1");
  const Vec3 eye = Director().camBrain->Position();
  // The eye must still be on the side the catcher faces, not behind him.
  EXPECT_LT(eye.z, 10);
  EXPECT_FALSE(Physics::Linecast(eye, catcher->Position() + kUp, LayerMask::Named({"Obstacles"})));
  EXPECT_NEAR(Director().MainCamera()->WorldToScreen(catcher->Position()).x, 540, 1);
}

TEST_F(CameraDirector, TheFramingGivesWayToAFullTiltHoldsAtALightOneAndComesBackAtRest) {
  Start();
  Do("stick 1 0 3");
  // A copy, as the framing moves on: the light tilt the other way must leave it where the full
  // tilt brought it.
  const float shifted = Frame().screenX;
  EXPECT_NEAR(shifted, Director().minScreenPosx, 0.01f);
  Do("stick -0.4 0 2");
  EXPECT_NEAR(Frame().screenX, shifted, 0.01f);
  Do("wait 5");
  EXPECT_NEAR(Frame().screenX, 0.5f, 0.01f);
}

TEST_F(CameraDirector, ThePitchStaysWithinAQuarterTurnAndAPanComesBack) {
  Start();
  // The second argument is added to the present value, and the new value is returned.
  EXPECT_EQ(Director().UpdateCameraProperty(CameraProperty::Distance, 2), Director().camDistance + 2);
  EXPECT_EQ(Director().UpdateCameraProperty(CameraProperty::Rotation, 100), 90);
  // The steps build on one another: the pitch is held at 90, then 90 - 200 is held at 0, and 0 +
  // 40 gives the 40 that is also saved and seen in the last line of this test.
  EXPECT_EQ(Director().UpdateCameraProperty(CameraProperty::Rotation, -200), 0);
  EXPECT_NEAR(Director().UpdateCameraProperty(CameraProperty::Rotation, 40), 40, 0.1f);
  EXPECT_NEAR(Do("pref Rotation")["value"].get<float>(), 40, 0.1f);

  Director().PanPlayerCamera(90);
  Do("wait 5.9");
  EXPECT_NEAR(Angles().y, 90, 0.1f);
  Do("wait 1.3");
  EXPECT_THAT(Director().camBrain->Forward(), IsNear({0, -Sin(40), Cos(40)}, 0.01f));
}

TEST_F(CameraDirector, TheVignettePulsesThreeTimesAsStronglyAsThePhaseSays) {
  Start();
  // A reference, so that the checks below read the value of the moment.
  const float& falloff = Director().vigenette->falloff;
  for (const auto& [phase, peak] : {std::pair{-1, 0.5f}, {1, 0.4f}, {3, 0.2f}, {4, 0.0f}}) {
    Director().VigenetteEffect(phase);
    Do("wait 2.5");
    // The tolerance shrinks with the peak, so phase 4 must show exactly 0. The wait of 2.5 s meets
    // a pulse at its height, and a second later the effect is over.
    EXPECT_NEAR(falloff, peak, 0.1f * peak) << phase;
    Do("wait 1");
    EXPECT_EQ(falloff, 0) << phase;
  }
  Director().ToggleMotionBlur(0.5f);
  // A little longer than the 0.5 given to the change, which works on the same falloff as the
  // pulses.
  Do("wait 0.6");
  EXPECT_EQ(falloff, 1);
  Director().UnToggleMotionBlur(0.5f);
  Do("wait 0.6");
  EXPECT_EQ(falloff, 0);
}

}  // namespace
}  // namespace game
