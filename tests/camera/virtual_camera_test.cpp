/*
 * Sets up virtual cameras around a target and checks where the one real camera ends up. The brain
 * on the real camera picks the live virtual camera and blends towards it, so the tests read the
 * eye's position or the target's place on the screen, and not the virtual cameras. Positions are
 * chosen so that the expected values can be worked out by hand.
 */
#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_collider.h"
#include "engine/camera/clear_shot.h"
#include "engine/camera/impulse_source.h"
#include "engine/device/screen.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using support::IsNear;

class VirtualCameras : public support::EngineTest {
 protected:
  Vec3 Eye() const { return lens->Object().Position(); }

  /// From the left and from the top, and the distance ahead.
  Vec3 TargetOnScreen() const {
    // Screen points count upwards from the bottom, hence the 1 - y; the z that comes back is the
    // distance ahead of the eye.
    const Vec3 seen = lens->WorldToScreen(target->Position());
    return {seen.x / Screen::Size().x, 1 - seen.y / Screen::Size().y, seen.z};
  }

  Ref<VirtualCamera> Following(const std::string& yaml) {
    const auto camera = Spawn<VirtualCamera>(yaml);
    camera->follow = target;
    return camera;
  }

  Ref<Camera> lens = Spawn<Camera>("{Camera: {}, CameraBrain: {blendTime: 1, blendEase: Linear}}");
  Ref<SceneObject> target = SceneObject::Create("Target");
};

TEST_F(VirtualCameras, TheHighestActiveOneIsLiveWithABlendOnEachChange) {
  Spawn("{at: [0, 0, 0], VirtualCamera: {priority: 20}}");
  const auto other = Spawn<VirtualCamera>("{at: [10, 0, 0], yaw: 270, VirtualCamera: {priority: 15, fieldOfView: 40}}");
  Frames();
  EXPECT_THAT(Eye(), IsNear({0, 0, 0}));

  other->priority = 25;
  Pass(0.5);
  // Half of a linear one-second blend. The yaw goes the short way from 360 down to 270, so it
  // passes 315 and not 135.
  EXPECT_THAT(Eye(), IsNear({5, 0, 0}));
  EXPECT_NEAR(lens->Object().EulerAngles().y, 315, 0.1f);
  EXPECT_NEAR(lens->fieldOfView, 50, 0.1f);

  other->Object().Destroy();
  // A frame of no length lets the change of camera be noticed before time is stopped. The blend
  // must then go on at a time scale of 0: half a second takes it from 5 halfway to 0.
  run->Frame(0);
  Clock::SetTimeScale(0);
  Pass(0.5);
  EXPECT_THAT(Eye(), IsNear({2.5f, 0, 0})) << "it turns back from where it had got to";

  // Has the same priority as the first camera, so the newer one wins the tie, and its blend time
  // of 0 makes it a cut.
  Spawn("{at: [0, 7, 0], VirtualCamera: {priority: 20, blendTime: 0}}");
  Frames();
  EXPECT_THAT(Eye(), IsNear({0, 7, 0}));
}

TEST_F(VirtualCameras, FramingKeepsTheTargetAtItsPlaceOnTheScreen) {
  const auto camera = Following(
      "{rotate: [40, 90, 0], VirtualCamera: {framing: {screenX: 0.3, screenY: 0.6, cameraDistance: 5, damping: 1}}}");
  target->SetPosition({3, 0, 8});
  Frames();
  EXPECT_THAT(TargetOnScreen(), IsNear({0.3f, 0.6f, 5}));
  EXPECT_TRUE(lens->ViewFrustum().Touches(Bounds::Around(target->Position(), Vec3(0.1f))));
  EXPECT_FALSE(lens->ViewFrustum().Touches(Bounds::Around(target->Position() + kForward * 3.0f, Vec3(0.1f))));

  const Vec3 before = Eye();
  target->SetPosition({3, 0, 9});
  Pass(0.5);
  // With a damping of 1, a hundredth of the way is left after one second. After half a second that
  // is 0.01 to the power 0.5, or 0.1, so 0.9 of the one unit is done.
  EXPECT_THAT(Eye() - before, IsNear({0, 0, 0.9f}));

  camera->framing->deadZone = Vec2(0.5f);
  target->SetPosition({3, 0, 8.5f});
  Pass(1);
  // The eye is set for a target at 8.9, so 8.5 is 0.4 off, which lies inside the dead zone and
  // moves nothing.
  EXPECT_THAT(Eye() - before, IsNear({0, 0, 0.9f}));

  // One bad value must not stay in the smoothed state, or no later distance could bring the camera
  // back.
  camera->framing->cameraDistance = NAN;
  Frames();
  camera->framing->cameraDistance = 7;
  Frames();
  EXPECT_THAT(TargetOnScreen(), IsNear({0.3f, 0.6f, 7}));
}

TEST_F(VirtualCameras, AnExtensionHasTheLastWordOnATrailingShot) {
  struct LockHeight : CameraExtension {
    void AfterStage(const VirtualCamera&, CameraStage stage, CameraShot& shot, float) override {
      if (stage == CameraStage::Finalize) shot.position.y = 10;
    }
  };
  const auto camera = Following("VirtualCamera: {trailing: {offset: [0, 3, -4], turnsWithTarget: true}}");
  camera->lookAt = target;
  target->SetPose({1, 0, 1}, FromYaw(90));
  Frames();
  // Turned by 90 degrees, the 4 units behind the target point along -x: 1 - 4 = -3. With 3 units
  // of height the distance is 5, as checked next.
  EXPECT_THAT(Eye(), IsNear({-3, 3, 1}));
  EXPECT_THAT(TargetOnScreen(), IsNear({0.5f, 0.5f, 5}));

  camera->Object().AddComponent<LockHeight>();
  Frames();
  EXPECT_THAT(Eye(), IsNear({-3, 10, 1}));
}

TEST_F(VirtualCameras, TheColliderPullsTheCameraInFrontOfAWallAndLetsItBack) {
  const auto collider =
      Following("{VirtualCamera: {framing: {cameraDistance: 6}}, CameraCollider: {cameraRadius: 0.2}}")
          ->GetComponent<CameraCollider>();
  const Ref<SceneObject> wall = Spawn("{at: [0, 0, -3.5], BoxCollider: {}}");
  Frames();
  // The wall reaches from -4 to -3, and the camera's radius of 0.2 keeps the eye at -2.8.
  EXPECT_THAT(Eye(), IsNear({0, 0, -2.8f}, 0.01f));
  EXPECT_TRUE(collider->HasDisplacedCamera());

  wall->SetActive(false);
  Frames();
  // The way back is gradual, so right after the wall is gone the eye must not have jumped to -6.
  EXPECT_GT(Eye().z, -4);
  Pass(1);
  EXPECT_THAT(Eye(), IsNear({0, 0, -6}, 0.01f));
  EXPECT_FALSE(collider->HasDisplacedCamera());
}

TEST_F(VirtualCameras, AClearShotShowsTheBestChildThatSeesItsSubject) {
  const auto group = Spawn<ClearShot>(R"(
ClearShot: {}
children:
  Side: {at: [5, 0, 0], VirtualCamera: {priority: 1}}
  Front: {at: [0, 0, 5], VirtualCamera: {priority: 99}})");
  for (const Ref<VirtualCamera>& child : group->ChildCameras()) child->lookAt = target;
  Frames();
  EXPECT_EQ(lens->GetComponent<CameraBrain>()->LiveCamera(), group);
  EXPECT_THAT(Eye(), IsNear({0, 0, 5}));

  Spawn("{at: [0, 0, 2], BoxCollider: {}}");
  // Too short for a change of shot: a view that is blocked only briefly does not make the group
  // switch.
  Pass(0.5);
  EXPECT_THAT(Eye(), IsNear({0, 0, 5}));
  Pass(1);
  EXPECT_THAT(Eye(), IsNear({5, 0, 0}));
}

TEST_F(VirtualCameras, AClearShotAlsoAvoidsTheTriggersThatItIsToldScreenTheView) {
  const auto group = Spawn<ClearShot>(R"(
ClearShot: {screens: Preview}
children:
  Side: {at: [5, 0, 0], VirtualCamera: {priority: 1}}
  Front: {at: [0, 0, 5], VirtualCamera: {priority: 99}})");
  for (const Ref<VirtualCamera>& child : group->ChildCameras()) child->lookAt = target;
  Spawn("{at: [2.5, 0, 0], BoxCollider: {isTrigger: true}}");  // On another layer: no screen.
  Frames();
  EXPECT_THAT(Eye(), IsNear({0, 0, 5}));

  // The view starts inside this box, which has to count as blocked too. Side is chosen although
  // the first trigger stands in its line.
  Spawn("{at: [0, 0, 5], layer: Preview, BoxCollider: {isTrigger: true, size: [2, 2, 2]}}");  // Round the eye.
  Pass(1.5);
  EXPECT_THAT(Eye(), IsNear({5, 0, 0}));
}

TEST_F(VirtualCameras, AnImpulseShakesAndDiesAway) {
  Spawn<ImpulseSource>("{VirtualCamera: {}, ImpulseSource: {}}")->GenerateImpulse();
  Frames();
  EXPECT_GT(glm::length(Eye()), 0.05f);
  Pass(0.5);
  // Compared exactly, as the shake has to end and not merely become small.
  EXPECT_EQ(Eye(), Vec3(0));
}

}  // namespace
}  // namespace engine
