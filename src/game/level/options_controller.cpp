/*
 * Runs the choice between two pictures, first at an item and later at its target. ShowOptions or
 * DisablePlayerControl takes control from the player, and a click then leads to ChooseAtItem or
 * ChooseAtTarget. The right answer at an item collects it, while the other answers play a
 * cut-scene. The two trigger flags say which choice is open, and hasTakenControl_ remembers that
 * there is something for Resume to give back. Resume runs after a right answer at an item, on a
 * revive and on the next task.
 */
#include "game/level/options_controller.h"

#include "engine/ui/controls/joystick.h"
#include "engine/ui/visuals/label.h"
#include "engine/ui/visuals/picture.h"
#include "game/level/cutscenes/cut_scenes.h"
#include "game/level/cutscenes/references.h"
#include "game/level/level_controller.h"
#include "game/level/levels_manager.h"
#include "game/player/contacts/collision_controller.h"
#include "game/player/movement/k_third_person_input.h"
#include "game/player/throw_controller.h"

namespace game {
namespace {

const Registered<OptionsController> registered;

Throwables& Task() { return LevelsManager::Instance().curLevel->CurTaskObj(); }

}  // namespace

void OptionsController::Describe(Schema<OptionsController>& schema) {
  using Self = OptionsController;
  schema.Fields<&Self::OptionsPanel, &Self::Option1, &Self::Option2, &Self::MsgText, &Self::Icon1, &Self::Icon2,
                &Self::PlayerControllPanel, &Self::HudUI, &Self::orignalPipkin, &Self::joystickRef, &Self::playerinput,
                &Self::collisionController, &Self::currentPrankIndex>();
  schema.Operations<&Self::OnClick_ChooseOption>();
}

void OptionsController::OnEnable() {
  // A failure only closes the panel. Control and the cut-scene stay as they are until Revive or
  // NextTask reaches Resume.
  WhileEnabled(LevelsManager::LevelFail, &OptionsController::Close);
  WhileEnabled(LevelsManager::Revive, &OptionsController::Resume);
  WhileEnabled(LevelsManager::NextTask, &OptionsController::Resume);
}

void OptionsController::OnStart() {
  // A later instance leaves the first one in place.
  if (!*instance) *instance = this;
}

// at() throws on an index without a record, so callers that are not sure of one check the range
// first, as ShowCamera does.
const OptionsOnCollectable& OptionsController::AtItem() const {
  return Task().collectableOptions.at(currentPrankIndex);
}

// Gives null instead of failing when the list is too short: index 2 in a list of two entries
// yields null.
Ref<SceneObject> OptionsController::Entry(const std::vector<Ref<SceneObject>>& list) const {
  return currentPrankIndex >= 0 && currentPrankIndex < std::ssize(list) ? list[currentPrankIndex] : nullptr;
}

void OptionsController::Close() {
  CollectableTrigger = TargetTrigger = false;
  OptionsPanel->SetActive(false);
}

/// Gives back all that a choice has taken away.
void OptionsController::Resume() {
  // Revive and NextTask are also raised when no choice has taken control. The flag is cleared as
  // it is read, so a second call does nothing.
  if (!std::exchange(hasTakenControl_, false)) return;
  // cutScene_ is empty if the choice played none, as after a right answer at an item; then there
  // is nothing to hide.
  if (const Ref<SceneObject> cutScene = std::exchange(cutScene_, nullptr)) {
    cutScene->SetActive(false);
    LevelsManager::Instance().curLevel->DisableCutSceneNPCs();
  }
  EnablePlayerControl();
  orignalPipkin->SetActive(true);
  SetActiveIfSet(Arrow, true);
  HudUI->SetActive(true);
}

void OptionsController::PlayCutScene(SceneObject& cutScene) {
  // Close clears both triggers, so further clicks are ignored while the cut-scene plays.
  Close();
  ShowCamera(false);
  orignalPipkin->SetActive(false);
  // Kept so that Resume can hide it again.
  cutScene_ = cutScene;
  game::PlayCutScene(*cutScene.GetComponent<TimelinePlayer>());
}

void OptionsController::ShowOptions() {
  hasTakenControl_ = true;
  GetIcons();
  OptionsPanel->SetActive(true);
  orignalPipkin->SetActive(false);
  // Exactly one trigger is set, which sends the click to ChooseAtItem.
  CollectableTrigger = true;
  TargetTrigger = false;
  playerinput->SetEnabled(false);
}

void OptionsController::GetIcons() { ShowIcons(AtItem()); }

void OptionsController::ShowIcons(const Options& record) {
  Icon1->sprite = Sprite::Named("Icons/" + record.option1);
  Icon2->sprite = Sprite::Named("Icons/" + record.option2);
}

void OptionsController::ShowCamera(bool shown) {
  // EnablePlayerControl also comes here after a choice at a target, when the task may have no item
  // record at this index. The check keeps at() from throwing.
  if (currentPrankIndex >= 0 && currentPrankIndex < std::ssize(Task().collectableOptions))
    SetActiveIfSet(Entry(AtItem().OptionsCam), shown);
}

void OptionsController::DisablePlayerControl() {
  hasTakenControl_ = true;
  ShowCamera(true);
  PlayerControllPanel->SetActive(false);
  // Only a choice at the target goes on to fill and show the panel here; for an item, ShowOptions
  // does that.
  if (!TargetTrigger) return;
  ShowIcons(Task().targetOptions.at(currentPrankIndex));
  OptionsPanel->SetActive(true);
}

void OptionsController::EnablePlayerControl() {
  // The stick is reset before input is enabled, so that a push from before the choice does not
  // carry over.
  joystickRef->ResetInput();
  playerinput->SetEnabled(true);
  OptionsPanel->SetActive(false);
  PlayerControllPanel->SetActive(true);
  ShowCamera(false);
}

void OptionsController::OnClick_ChooseOption(int index) {
  // Drops clicks that arrive once a choice has been made and Close has cleared the triggers.
  if (!IsOpen()) return;
  Clock::SetTimeScale(1);
  CollectableTrigger ? ChooseAtItem(index) : ChooseAtTarget(index);
}

void OptionsController::ChooseAtItem(int index) {
  if (index == AtItem().correctOption) {
    // Close clears the triggers, which Resume does not touch. Control is back before the delayed
    // collection runs, and the NextTask that follows finds nothing left to resume.
    Close();
    Resume();
    return CallLater<&OptionsController::Collectable_AutoCollect>(0.1f);
  }

  Task().collectObject->SetActive(false);
  SceneObject& actor = *References::Instance().GetReference("Pipkin");
  actor.SetActive(true);
  // The cut-scene's actor takes over the pose of the player's figure, which PlayCutScene then
  // hides, so the swap happens on the spot.
  actor.SetPose(orignalPipkin->Position(), orignalPipkin->Rotation());
  PlayCutScene(*Entry(AtItem().failureTimeline));
}

void OptionsController::ChooseAtTarget(int index) {
  const OptionsOnTarget& record = Task().targetOptions.at(currentPrankIndex);
  const bool isRight = index == record.correctOption;
  const Ref<SceneObject> cutScene = Entry(isRight ? record.successTimeline : record.failureTimeline);
  // Checked before anything is hidden: without a timeline the panel stays open and the triggers
  // stay set.
  if (!cutScene) return Log::Warning("{} Timeline Null", isRight ? "Success" : "Failure");
  LevelsManager::Instance().curLevel->activethrowable->SetActive(false);
  SetActiveIfSet(Arrow, false);
  if (isRight) {
    orignalPipkin->GetComponent<ThrowController>()->DisableInHandObject();  // The cut-scene spends it.
    LevelsManager::Instance().curLevel->StopAI();  // As a throw would: nobody patrols on through the prank and the win.
  }
  PlayCutScene(*cutScene);
}

void OptionsController::Collectable_AutoCollect() {
  LevelsManager::PlayerItemCollected(LevelsManager::Instance().curLevel->curTaskIndex);
  collisionController->CollectParticle();
  LevelsManager::NotifySubscribers(GameStates::Collected);
  collisionController->AnimationEvent.Invoke(PlayerStates::HoldMove);
  Task().collectObject->SetActive(false);
}

}  // namespace game
