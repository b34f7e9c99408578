/*
 * Plays a level frame by frame through a thumb on the stick and taps on buttons. While the child
 * can be steered, every tenth counted frame picks a goal, updates the floor plan and the distances
 * to it, and asks the route search for the next step; the frames between keep holding that
 * heading. When steering is impossible, the same rhythm goes into tapping through ads, questions
 * and menus. The time since the last real progress makes the bot bolder.
 */
#include "drive/bot/bot.h"

#include "drive/bot/route.h"
#include "engine/camera/camera.h"
#include "engine/ui/controls/joystick.h"
#include "game/ai/enemy_ai.h"
#include "game/level/level_controller.h"
#include "game/level/levels_manager.h"
#include "game/level/options_controller.h"
#include "game/player/contacts/collectable.h"
#include "game/player/movement/k_third_person_controller.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/pointers/target.h"
#include "game/ui/ui_manager.h"

namespace drive {
namespace {

using namespace game;

constexpr int kFramesPerPlan = 10;
constexpr int kFramesPerSurvey = 240;

/// The buttons that lead from the menu into a level and through it, and cost nothing.
constexpr const char* kFreeButtons[] = {"OnClickNotNowBtn", "OnClickPlayBtn", "OnClickTextSkip", "FadeObjects"};

Vec3 ChildPlace() { return Flat(LevelsManager::Instance().Player->Position()); }

float ChildSpeed() {
  const kMovementSpeed& pace = kThirdPersonController::Instance()->freeSpeed;
  if (kThirdPersonController::Instance()->isSprinting) return pace.sprintSpeed;
  return pace.walkByDefault ? pace.walkSpeed : pace.runningSpeed;
}

bool IsDisguised() {
  const LevelsManager& hub = LevelsManager::Instance();
  return hub.CheckActivePowerUp(PowerUps::Box, true) || hub.CheckActivePowerUp(PowerUps::Plunger, true);
}

bool CanSteer() {
  const Ref<LevelsManager> hub = LevelsManager::Existing();
  return hub && hub->curLevel && hub->Player->IsActive() && Clock::TimeScale() > 0 &&
         UIManager::Instance().joystickRef->IsUsable();
}

/// The tilt that covers `way` in one tick, or as much of it as can be.
Vec2 AsStick(Vec3 way) {
  // Compares the way with what the child covers in a tick. At 4 m/s that is 1 m, so 0.4 m gives a
  // tilt of 0.5, and anything from 0.8 m on gives full tilt.
  const float tilt = std::clamp(glm::length(way) / (ChildSpeed() * Forecast::kTick) * 1.25f, 0.4f, 1.f);
  const Vec3 right = Normalized(Flat(Camera::Main()->Object().Right()));
  // The stick is relative to the camera, so the way is projected on its flattened right and on
  // that vector turned by a quarter.
  return Normalized(Vec2(glm::dot(way, right), glm::dot(way, FromYaw(-90) * right))) * tilt;
}

Ref<SceneObject> Nearest(const std::vector<Ref<SceneObject>>& objects) {
  if (objects.empty()) return nullptr;
  return std::ranges::min(objects, {},
                          [](const auto& object) { return glm::distance(object->Position(), ChildPlace()); });
}

std::vector<Ref<SceneObject>> Troubles() {
  std::vector<Ref<SceneObject>> troubles;
  for (const Ref<EnemyAI>& enemy : FindComponents<EnemyAI>()) troubles.emplace_back(enemy->Object());
  // The tags are a fallback: cacti count only if there are neither enemies nor "Death" objects.
  for (const char* tag : {"Death", "Cactus"}) {
    if (troubles.empty()) troubles = FindObjectsWithTag(tag);
  }
  return troubles;
}

/// What the pointers on the screen lead to, but for an item that is there to mislead.
std::vector<Ref<SceneObject>> Errands() {
  const LevelController& level = *LevelsManager::Instance().curLevel;
  std::vector<Ref<SceneObject>> errands;
  for (const Ref<Target>& target : level.Object().GetComponentsInChildren<Target>()) {
    const Ref<Collectable> item = target->GetComponent<Collectable>();
    if (!item || !level.isCrafting || !level.tasks[item->taskIndex].isFailure) errands.emplace_back(target->Object());
  }
  return errands;
}

}  // namespace

bool Bot::IsLevelRunning() {
  const Ref<LevelsManager> hub = LevelsManager::Existing();
  return hub && hub->HasStarted() && !hub->HasAttemptEnded();
}

// Until `isRevivable` is set, the losing style runs errands and minds danger just as the winning
// one does.
bool Bot::SeeksTrouble() const { return style_ == Style::Lose && UIManager::Instance().isRevivable; }

bool Bot::MindsDanger() const { return style_ != Style::Careless && !SeeksTrouble(); }

void Bot::Act() {
  // While the pilot acts, the thumb is lifted and `frames_` stands still, which also holds back
  // the next plan and survey.
  if (pilot_.Act()) return thumb_.LetGo();
  const bool isTimeToThink = frames_++ % kFramesPerPlan == 0;
  if (!CanSteer()) {
    thumb_.LetGo();
    // A heading from before the interruption must not be followed after it, so the child waits for
    // the next plan.
    heading_.reset();
    if (isTimeToThink) ClearTheWay();
    return;
  }

  secondsStuck_ += Driver::kFrameSeconds;
  if (isTimeToThink) {
    // Cleared before planning, because Plan() leaves it empty whenever the child should stand
    // still.
    heading_.reset();
    if (const Ref<SceneObject> goal = ChooseGoal()) Plan(*goal);
    if (!Joystick::FindReachable()) ClearTheWay();
  }
  if (heading_) {
    thumb_.Hold(AsStick(*heading_));
  } else {
    thumb_.LetGo();
  }
}

void Bot::ClearTheWay() {
  // One call makes at most one tap or skip, so a chain of screens is worked through over several
  // calls.
  if (*AdsManager::isAdOpen) return void(driver_.Execute("skip-ad"));
  const std::vector<Tappable> buttons = Tappables();
  if (const Ref<OptionsController> options = *OptionsController::instance; options && options->IsOpen()) {
    std::vector<Tappable> answers;
    std::ranges::copy_if(buttons, std::back_inserter(answers),
                         [](const Tappable& tappable) { return tappable.Calls("OnClick_ChooseOption"); });
    const Throwables& task = LevelsManager::Instance().curLevel->CurTaskObj();
    const int index = options->currentPrankIndex;
    const int right = options->TargetTrigger ? task.targetOptions.at(index).correctOption
                                             : task.collectableOptions.at(index).correctOption;
    // The answers are numbered from 1.
    if (answers.size() == 2) return TapAt(driver_, answers[SeeksTrouble() ? 2 - right : right - 1].point);
  }
  // Operations are tried in the order of the list, so an earlier one wins if several buttons are
  // on screen.
  for (const char* operation : kFreeButtons) {
    const auto button =
        std::ranges::find_if(buttons, [&](const Tappable& tappable) { return tappable.Calls(operation); });
    if (button != buttons.end()) return TapAt(driver_, button->point);
  }
}

Ref<SceneObject> Bot::ChooseGoal() const {
  if (SeeksTrouble()) return Nearest(Troubles());
  // An errand is kept while it is active, so the child does not waver between two that are about
  // as near. Trouble is chosen afresh each time, since enemies move.
  return goal_ && goal_->IsActive() ? goal_ : Nearest(Errands());
}

void Bot::Plan(SceneObject& goal) {
  // An enemy has to see the child before it catches it.
  const Vec3 place = Flat(goal.Position() + (goal.GetComponent<EnemyAI>() ? goal.Forward() * 0.6f : Vec3(0)));
  const bool isNew = goal_ != &goal;
  // Surveying probes every cell, so it is done only for a new goal or once the last survey is over
  // 240 frames old. If the same goal merely moves, the distances are recomputed on the old survey.
  const bool resurvey = isNew || frames_ > surveyedAt_ + kFramesPerSurvey;
  if (resurvey) {
    plan_.emplace(place);
    surveyedAt_ = frames_;
  }
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a new goal is surveyed
  if (resurvey || place != goalPlace_) toGoal_ = plan_->DistancesTo(place, MindsDanger());
  goal_ = goal;
  goalPlace_ = place;

  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a new goal is surveyed
  const FloorPlan::Cell here = plan_->NearestFree(ChildPlace(), MindsDanger());
  // NearestFree() hands back the child's own cell when it finds nothing, so the result has to be
  // checked.
  if (!plan_->At(here).isFree) return;  // NOLINT(bugprone-unchecked-optional-access): a new goal is surveyed
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a new goal is surveyed
  const float remaining = toGoal_[plan_->IndexOf(here)];
  // Only a gain of more than 0.5 on the best so far counts as progress: from 6, 5.6 leaves the
  // clock running and 5.4 resets it.
  if (isNew || remaining < nearest_ - 0.5f) {
    nearest_ = remaining;
    secondsStuck_ = 0;
  }
  // Here the grid is too coarse to help, so it walks straight at the goal, and stops within 0.25
  // m.
  if (remaining < 0.5f) {
    if (glm::distance(place, ChildPlace()) > 0.25f) heading_ = place - ChildPlace();
    return;
  }

  // Like anyone, it takes more risks when waiting gets it nowhere.
  const float caution = Lerp(20.f, 0.5f, InverseLerp(15, 35, secondsStuck_));
  Forecast forecast = MindsDanger() ? Forecast::Make() : Forecast();
  if (style_ == Style::Careless && secondsStuck_ > 2) {
    // Even a careless player steps round someone whom it has been pushing against.
    forecast.watchers = Forecast::Make().watchers;
    // A radius of 0 switches off the view cone and leaves only the cost of bumping into the body.
    // Chasers are not copied, so they stay ignored.
    for (Forecast::Watcher& watcher : forecast.watchers) watcher.radius = 0;
  }
  // The `caution > 1` test ends the hiding after about 34 seconds without progress, or a chaser
  // that never leaves would hold the child for good.
  if (!forecast.chasers.empty() && IsDisguised() && caution > 1) return;  // Letting go of the stick hides it.
  const std::optional<Vec3> step =
      // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a new goal is surveyed
      NextStep({*plan_, toGoal_, forecast, ChildPlace(), ChildSpeed(), MindsDanger(), caution});
  if (step) heading_ = *step - ChildPlace();
}

}  // namespace drive
