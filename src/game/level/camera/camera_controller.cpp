/*
 * Picks the shot by giving virtual cameras priorities and switching their objects on and off, and
 * moves the follow camera and the vignette with routines that run over several frames. The events
 * of LevelsManager come in through OnEnable; their handlers take a position from the current level
 * or task, place the camera there, and for the intro and the reaction then pass a state to
 * SwitchCamera. Level values, zoom and pan all act on the one follow camera, whose pitch is read
 * back from its object and not stored.
 */
#include "game/level/camera/camera_controller.h"

#include "game/core/saved/userprefs.h"
#include "game/level/level_controller.h"
#include "game/level/levels_manager.h"

namespace game {
namespace {

// Priorities.
constexpr int kDropped = 1;
// Less than kPlay, so the follow camera outranks the intro from LevelStart on.
constexpr int kIntro = 15;
constexpr int kPlay = 20;
// More than kPlay, so a reaction or hulk shot covers the follow camera until it is dropped.
constexpr int kCloseUp = 22;
constexpr int kAboveAll = 25;

constexpr float kFollowYaw = 90;  // The follow camera's own. Its parent turns it the way that the levels run.
constexpr float kZoomedScreenY = 0.6f;

const Registered<CameraController> registered;

// Switches the object on as well, because Drop leaves it off and a priority alone would not bring
// it back.
void Raise(VirtualCamera& camera, int priority) {
  camera.Object().SetActive(true);
  camera.priority = priority;
}

void Drop(VirtualCamera& camera) {
  camera.priority = kDropped;
  camera.Object().SetActive(false);
}

void Place(VirtualCamera& camera, const Transform& place) {
  camera.Object().SetPose(place.Position(), place.Rotation());
}

void Aim(VirtualCamera& camera, Ref<Transform> target) { camera.follow = camera.lookAt = target; }

// Needs a current level, so call it only while one is loaded.
LevelController& Level() { return *LevelsManager::Instance().curLevel; }

}  // namespace

void CameraController::Describe(Schema<CameraController>& schema) {
  using Self = CameraController;
  schema.Extends<GenericSingleton>();
  schema.RequiredFields<&Self::camBrain, &Self::secondCamBrain, &Self::followCam, &Self::endCam, &Self::caughtShot,
                        &Self::introCam, &Self::reactionCam, &Self::hulkCamera, &Self::optionsCamera, &Self::rideCamera,
                        &Self::mainMenuCam, &Self::powerUpReactVCam, &Self::powerReactScreen, &Self::vigenette>();
  schema.Fields<&Self::camLiveTime, &Self::minScreenPosx, &Self::maxScreenPosx, &Self::zoomDistance,
                &Self::zoomDuration, &Self::zoomRotation, &Self::camDistance, &Self::camRotationX, &Self::panTime,
                &Self::panSpan, &Self::stick, &Self::motionBlurColor>();
}

void CameraController::OnCreate() {
  GenericSingleton::OnCreate();
  // An instance that the base class has not registered looks up no cameras.
  if (!IsRegistered()) return;
  mainCam_ = camBrain->GetComponent<Camera>();
  secondaryCam_ = secondCamBrain->GetComponent<Camera>();
}

void CameraController::OnEnable() {
  WhileEnabled(LevelsManager::StartIntro, &CameraController::SetUpIntroCam);
  WhileEnabled(LevelsManager::ReactionStart, &CameraController::SetUpReactionCam);
  WhileEnabled(LevelsManager::ReactionComplete, &CameraController::EndReaction);
  WhileEnabled(LevelsManager::ShowOptions, &CameraController::SetUpOptionsCam);
}

void CameraController::OnStart() {
  AssignLevelCamValues({camDistance, camRotationX});
  camCollider_ = followCam->GetComponent<CameraCollider>();
}

// The picture gives way to the side that the child is heading for.
void CameraController::OnFrame(float dt) {
  if (!followCam->framing) return;
  const float x = stick ? stick->Horizontal() : 0;
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): checked in the first line
  float& screenX = followCam->framing->screenX;
  // With the stick at rest, or the camera pushed aside by its collider, the child drifts back to
  // the middle. A tilt of up to 0.5 meets neither branch and leaves the framing as it is.
  if (x == 0 || (camCollider_ && camCollider_->HasDisplacedCamera())) {
    screenX = Lerp(screenX, 0.5f, 0.8f * dt);
  } else if (std::abs(x) > 0.5f) {
    // The step is a share of the remaining gap: at full tilt to the right, 0.5 moves towards 0.4
    // and becomes 0.4975 after one frame.
    screenX = Lerp(screenX, x > 0 ? minScreenPosx : maxScreenPosx, 0.025f * std::abs(x));
  }
}

// A raised camera holds until its matching state drops it, as Revive does for Fail. States that
// are not listed change nothing.
void CameraController::SwitchCamera(GameStates state) {
  using enum GameStates;
  switch (state) {
    case LevelStart:
      followCam->priority = kPlay;
      Drop(*mainMenuCam);
      // Only the object goes off here; the priority stays until the next Raise or Drop.
      return introCam->Object().SetActive(false);
    case StartIntro:
      Drop(*mainMenuCam);
      return Raise(*introCam, kIntro);
      // clang-format off
    case Success:                 return Raise(*endCam, kAboveAll);
    case Fail:                    return Raise(*caughtShot, kAboveAll);
    case Revive:                  return Drop(*caughtShot);
    case ReactionStart:           return Raise(*reactionCam, kCloseUp);
    case ReactionComplete:        return Drop(*reactionCam);
    case HulkStart:               return Raise(*hulkCamera, kCloseUp);
    case HulkEnd:                 return Drop(*hulkCamera);
    case InteractionEnvPropStart: return Raise(*rideCamera, kAboveAll);
    case InteractionEnvPropEnd:   return Drop(*rideCamera);
    case SuccessPanelActive:      return secondCamBrain->SetActive(true);
    default:                      return;
      // clang-format on
  }
}

void CameraController::SetUpIntroCam() {
  // Placed before it is raised, so the shot does not start from an old position. A level with its
  // own cinematics leaves the camera where it is.
  if (!Level().hasIntroCinematics) Place(*introCam, *Level().introCamPos);
  SwitchCamera(GameStates::StartIntro);
}

void CameraController::SetUpReactionCam() {
  const Throwables& task = Level().CurTaskObj();
  if (!task.hasCutScene) Place(*reactionCam, *task.reactionCamPos);
  SwitchCamera(GameStates::ReactionStart);
}

void CameraController::SetUpOptionsCam() {
  const Throwables& task = Level().CurTaskObj();
  // Only the position changes here; the priority and the active state stay as they were.
  if (task.hasOptionOnCollect) Place(*optionsCamera, *task.optionsCamPos);
}

void CameraController::SetUpRideCamera(Ref<Transform> camPos) {
  Place(*rideCamera, *camPos);
  SwitchCamera(GameStates::InteractionEnvPropStart);
}

void CameraController::SetupCaughtCamera(Ref<Transform> target, bool status) {
  // The child cameras are aimed along with the shot that holds them, so whichever it picks looks
  // at the target.
  for (const Ref<VirtualCamera>& camera : caughtShot->ChildCameras()) Aim(*camera, target);
  Aim(*caughtShot, target);
  if (status) CallLater(1, [this] { SwitchCamera(GameStates::Fail); });
}

// Measured from 0 so that it is signed: a stored angle of 350 comes back as -10, which the clamp
// in UpdateCameraProperty relies on.
float CameraController::Pitch() const { return DeltaAngle(0, followCam->Object().LocalEulerAngles().x); }

// A turn about its own x axis, since angles that are read back at a pitch of 90 no longer tell yaw from roll.
void CameraController::SetPitch(float pitch) { followCam->Object().Rotate({pitch - Pitch(), 0, 0}); }

void CameraController::AssignLevelCamValues(Vec2 val) {
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): checked on the left
  if (followCam->framing) followCam->framing->cameraDistance = val.x;
  SetPitch(val.y);
}

void CameraController::CollectZoom(bool isDefault, Vec2 val) {
  // The default ignores `val`, which is why ZoomOut can pass an empty one.
  StartRoutine(Zoom(isDefault ? Vec2(zoomDistance, zoomRotation) : val));
}

Routine CameraController::Zoom(Vec2 to) {
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): value() throws without a framing
  Framing& framing = followCam->framing.value();
  // Starts from where the camera is now, so a zoom can follow another without a jump.
  const Vec2 from(framing.cameraDistance, Pitch());
  const float fromY = framing.screenY;
  for (float elapsed = 0; elapsed <= zoomDuration; elapsed += Clock::Delta()) {
    // From a distance of 4.5 to 5.5 in 0.5 seconds, the camera is at 5 after 0.25 seconds.
    AssignLevelCamValues(Lerp(from, to, elapsed / zoomDuration));
    framing.screenY = Lerp(fromY, kZoomedScreenY, elapsed / zoomDuration);
    co_await NextFrame();
  }
  // Frames seldom land on the exact duration, so the goal is set once more in full.
  AssignLevelCamValues(to);
  framing.screenY = kZoomedScreenY;
}

float CameraController::UpdateCameraProperty(CameraProperty property, float num) {
  if (property == CameraProperty::Distance && followCam->framing) {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): checked in the condition
    const float distance = followCam->framing->cameraDistance += num;
    // The new value is also stored in the user's preferences.
    Userprefs::Instance().SetValue("Distance", distance);
    return distance;
  }
  if (property == CameraProperty::Rotation) {
    // A pitch of 80 plus 20 stops at 90, and 90 is also what is saved and returned.
    const float pitch = std::clamp(Pitch() + num, 0.0f, 90.0f);
    SetPitch(pitch);
    Userprefs::Instance().SetValue("Rotation", pitch);
    return pitch;
  }
  // Also the answer for a distance when the follow camera has no framing.
  return 0;
}

void CameraController::PanPlayerCamera(float value) { StartRoutine(Pan(value)); }

Routine CameraController::Pan(float value) {
  // A value of 30 turns the camera to 120, holds it for panSpan seconds, then turns it back to 90.
  co_await TurnTo(kFollowYaw + value);
  co_await Seconds(panSpan);
  co_await TurnTo(kFollowYaw);
}

Routine CameraController::TurnTo(float yaw) {
  SceneObject& camera = followCam->Object();
  // Pitch and roll are read once at the start, so the turn changes only the yaw.
  const Quat goal = FromEuler({Pitch(), yaw, camera.LocalEulerAngles().z});
  for (float elapsed = 0; elapsed <= panTime; elapsed += Clock::Delta()) {
    // Each step starts from the current rotation, not the first one, so it covers a growing share
    // of what is left.
    camera.SetLocalRotation(Slerp(camera.LocalRotation(), goal, elapsed / panTime));
    co_await NextFrame();
  }
  camera.SetLocalRotation(goal);
}

void CameraController::VigenetteEffect(int phase) {
  constexpr std::array kFalloffs{0.5f, 0.4f, 0.3f, 0.2f};
  // The signed size lets a negative phase pass the check, and max then treats it as 0.
  if (phase < std::ssize(kFalloffs)) StartRoutine(Pulse(kFalloffs[std::max(phase, 0)]));
}

// Each pulse takes half a second up and half a second down, so the whole effect lasts about three
// seconds.
Routine CameraController::Pulse(float falloff) {
  for (int pulse = 0; pulse < 3; ++pulse) {
    vigenette->falloff = 0;
    co_await FadeVignette(falloff, 0.5f);
    co_await FadeVignette(0, 0.5f);
  }
}

Routine CameraController::FadeVignette(float falloff, float seconds) {
  // Kept from the start, so the fade runs evenly. With zero seconds the loop is skipped and the
  // falloff is set at once.
  const float from = vigenette->falloff;
  for (float elapsed = 0; elapsed < seconds; elapsed += Clock::Delta()) {
    vigenette->falloff = Lerp(from, falloff, elapsed / seconds);
    co_await NextFrame();
  }
  vigenette->falloff = falloff;
}

void CameraController::ToggleMotionBlur(float time) {
  vigenette->color = motionBlurColor;
  StartRoutine(FadeVignette(1, time));
}

void CameraController::UnToggleMotionBlur(float time) { StartRoutine(FadeVignette(0, time)); }

void CameraController::AssignPowerUpCam(Ref<Transform> target) { Aim(*powerUpReactVCam, target); }

void CameraController::SetUpPowerUpReaction(Ref<Transform> target) {
  AssignPowerUpCam(target);
  powerUpReactVCam->priority = kPlay;
  powerReactScreen->SetActive(true);
  // The screen and the priority are taken back together after camLiveTime seconds; the camera's
  // object is not touched.
  CallLater(camLiveTime, [this] {
    powerReactScreen->SetActive(false);
    powerUpReactVCam->priority = 0;
  });
}

}  // namespace game
