/*
 * Plays three minigames by sending touch events one call at a time: steering a kart, flying a
 * plane and tapping a statue. A swipe under way is finished before any game is looked at again;
 * after that the plane, the statue and the kart are tried in that order, and each attempt gives
 * false if its game is not going. Kart and statue are played through Swipe, whose progress sits in
 * fields between calls, while the plane is flown with the held thumb.
 */
#include "drive/bot/run_pilot.h"

#include "engine/camera/camera.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/ui/touches.h"
#include "game/minigames/flying/game_manager.h"
#include "game/minigames/flying/plane_controller.h"
#include "game/minigames/karting/karting_game_controller.h"
#include "game/minigames/karting/player_controller.h"
#include "game/minigames/statue_breaker.h"

namespace drive {
namespace {

using namespace game;
using Kart = OmraTeam::Minigames::Karting::PlayerController;

// Differs from the finger and thumb numbers in fingers.cpp, so that the touches are told apart.
constexpr int kFinger = 7;
constexpr float kSwipe = 220;
constexpr float kLookAhead = 34;  // Metres: what a glance down the track takes in.
constexpr float kFlightLookAhead = 70;

constexpr int kFramesPerTap = 8;  // A quick child's pace.

Vec2 SwipeStart() { return Screen::Size() * Vec2(0.5f, 0.4f); }

// `distance` runs along the kart's forward direction, and `lane` counts as the kart's own lanes
// do.
struct Ahead {
  float distance;
  int lane;
  std::string tag;
};

/// What lies on the track in front of the kart, nearest first.
std::vector<Ahead> LookAhead(const Kart& kart, SceneObject& run) {
  std::vector<Ahead> things;
  const Vec3 place = kart.Object().Position();
  // The visitor returns false on each path, so the search runs on through the whole tree and only
  // fills the list.
  run.AnyInTree(Include::Active, [&](SceneObject& object) {
    if (object.tag != "Hurdle" && object.tag != "HurdleDrift" && object.tag != "MiniCollectable") return false;
    const float distance = glm::dot(object.Position() - place, kart.Object().Forward());
    // Lane 1 is the middle one, and lanes rise as z falls: with a centre of 0 and lanes 2 apart, z
    // = -2 gives lane 2 and z = 2 gives lane 0.
    const int lane =
        static_cast<int>(std::lround((kart.centerXPosition - object.Position().z) / kart.laneDistance)) + 1;
    if (distance > -1 && distance < kLookAhead) things.push_back({distance, lane, object.tag});
    return false;
  });
  std::ranges::sort(things, {}, &Ahead::distance);
  return things;
}

/// The lane to be in: free of hurdles for a while, with the most pick-ups, and near.
int ChooseLane(const Kart& kart, const std::vector<Ahead>& things) {
  int best = kart.desiredLane;
  float bestScore = -1e9f;
  for (int lane = kart.minLane; lane <= kart.maxLane; ++lane) {
    // Each lane of distance costs 2, and a pick-up brings 2 to 3. One that is 17 m ahead in the
    // next lane scores 3 - 0.5 - 2 = 0.5 and beats an empty lane here, but two lanes off it scores
    // -1.5 and does not.
    float score = -2.f * static_cast<float>(std::abs(lane - kart.desiredLane));
    for (const Ahead& thing : things) {
      if (thing.lane != lane) continue;
      // A "HurdleDrift" costs nothing, since DriveKart answers it with a downward swipe. A hurdle
      // within a metre, or behind, no longer drives the kart out of its lane.
      if (thing.tag == "Hurdle" && thing.distance > 1) score -= 100;
      if (thing.tag == "MiniCollectable") score += 3 - thing.distance / kLookAhead;
    }
    // Of lanes with equal scores the lowest wins, as a later one must be strictly better.
    if (score > bestScore) {
      bestScore = score;
      best = lane;
    }
  }
  return best;
}

}  // namespace

// Lifts a finger that is still down, which no later call would do. The thumb lifts itself.
RunPilot::~RunPilot() {
  if (IsSwiping()) Input::Send(TouchEvent{TouchPhase::Ended, swipeFrom_ + swipeWay_, kFinger});
}

bool RunPilot::Act() {
  if (IsSwiping()) {
    GoOnSwiping();
    return true;
  }
  if (FlyPlane() || BreakStatue()) return true;
  // Reached when neither plane nor statue is being played, so a stick still held from a flight is
  // released before the kart, or the level, gets its turn.
  thumb_.LetGo();
  return DriveKart();
}

bool RunPilot::DriveKart() {
  const Ref<KartingGameController> run = *KartingGameController::instance;
  if (!run || !run->Object().IsActive()) return false;
  const Kart& kart = *run->kart;
  // The run is still on while the kart may not move, so the answer stays true and the level does
  // not go back to the bot.
  if (!kart.canMove) return true;
  const std::vector<Ahead> things = LookAhead(kart, run->Object());
  // The swipe comes within 0.45 s of the bar but not in the last 2 m: at 20 m/s, between 9 m and 2
  // m. The bar's lane is not compared.
  const bool barAhead = std::ranges::any_of(things, [&](const Ahead& thing) {
    return thing.tag == "HurdleDrift" && thing.distance > 2 && thing.distance < kart.forwardSpeed * 0.45f;
  });
  // One call can start one swipe, and sliding comes before changing lanes.
  if (barAhead && !kart.isSliding && kart.isGrounded) {
    Swipe({0, -kSwipe}, SwipeStart());
  } else if (const int lane = ChooseLane(kart, things); lane != kart.desiredLane) {
    Swipe({lane > kart.desiredLane ? kSwipe : -kSwipe, 0}, SwipeStart());
  }
  return true;
}

/// Heads for the nearest pick-up ahead, over or round the clouds on the way.
bool RunPilot::FlyPlane() {
  using namespace OmraTeam::Minigames::Flying;
  const Ref<GameManager> run = *GameManager::instance;
  if (!run || !run->Object().IsActive()) return false;
  if (!run->isInitialized || run->isGameOver) {
    thumb_.LetGo();
    return true;
  }
  const Transform& plane = run->_planeController->Object();
  const Vec3 place = plane.LocalPosition();
  // The goal while no pick-up is in range. It is level with the plane in z, so only clouds less
  // than 4 ahead can then shift it.
  Vec3 goal{0, 3, place.z};
  float nearest = kFlightLookAhead;
  std::vector<Vec3> clouds;
  run->Object().AnyInTree(Include::Active, [&](SceneObject& object) {
    // Brought into the run's space, to be set against the plane's local position.
    const Vec3 at = run->Object().InverseTransformPoint(object.Position());
    const float ahead = at.z - place.z;
    if (ahead < 2 || ahead > kFlightLookAhead) return false;
    if (object.tag == "Ground") clouds.push_back(at);
    if (object.tag == "MiniCollectable" && ahead < nearest) {
      nearest = ahead;
      goal = at;
    }
    return false;
  });
  // A cloud matters if it is nearer than 4 beyond the goal and within 2.5 of it sideways and in
  // height. One at height 3 moves the goal up to 6, one at height 4 down to 1. Later clouds are
  // compared with the moved goal.
  for (const Vec3& cloud : clouds) {
    if (cloud.z < goal.z + 4 && glm::distance(Vec2(cloud), Vec2(goal)) < 2.5f)
      goal.y = cloud.y + (cloud.y < 3.5f ? 3 : -3);
  }
  // Eases off near the goal: an offset of 0.75 pushes the stick halfway, and 1.5 or more pushes it
  // fully.
  const Vec2 way = (Vec2(goal) - Vec2(place)) / 1.5f;
  thumb_.Hold(glm::length(way) > 1 ? Normalized(way) : way);
  return true;
}

/// Taps the statue as fast as a finger goes.
bool RunPilot::BreakStatue() {
  const Ref<StatueBreaker> statue = FindComponent<StatueBreaker>();
  const Ref<Camera> camera = Camera::Main();
  if (!statue || !statue->IsActiveAndEnabled() || !camera) return false;
  // Calls spent on finishing a tap do not get here, so from one tap to the next it takes 2 + 8 =
  // 10 calls.
  if (++tapWait_ < kFramesPerTap) return true;
  tapWait_ = 0;
  const Ref<Collider> body = statue->GetComponent<Collider>();
  const Vec2 point(camera->WorldToScreen(body ? body->WorldBounds().Center() : statue->Object().Position()));
  // While the camera swings round, the statue may pass behind the HUD's buttons: a finger waits for it.
  const bool inSight = glm::all(glm::greaterThan(point, Vec2(0))) && glm::all(glm::lessThan(point, Screen::Size()));
  if (inSight && !Touches::IsOverInterface(point)) Swipe(Vec2(0), point);
  return true;
}

void RunPilot::Swipe(Vec2 way, Vec2 from) {
  swipeFrom_ = from;
  swipeWay_ = way;
  swipeFrame_ = 1;
  Input::Send(TouchEvent{TouchPhase::Began, from, kFinger});
}

void RunPilot::GoOnSwiping() {
  // Swipe leaves the count at 1: this call moves the finger the whole way at once and leaves 2,
  // and the next lifts it and sets 0, which frees Act to choose again.
  if (swipeFrame_++ == 1) return Input::Send(TouchEvent{TouchPhase::Moved, swipeFrom_ + swipeWay_, kFinger});
  Input::Send(TouchEvent{TouchPhase::Ended, swipeFrom_ + swipeWay_, kFinger});
  swipeFrame_ = 0;
}

}  // namespace drive
