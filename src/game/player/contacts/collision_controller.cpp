/*
 * Turns what the child touches into game events, animations and sounds. Triggers are sorted by the
 * layer of their object: items, prank areas and choices are dealt with on entry, while zones and
 * pads pass through SetInside on both entry and exit. Solid collisions lead to the checks for
 * enemies, doors, pools and bullets, and enemy contacts share one cooldown. A choice runs over
 * time: LeadToChoice schedules one call that fills the panel and a later one that stops the clock.
 */
#include "game/player/contacts/collision_controller.h"

#include "engine/device/device.h"
#include "engine/ui/visuals/picture.h"
#include "game/ai/fsm/base_state_machine.h"
#include "game/ai/pets/pet_controller.h"
#include "game/core/screens/shared_menu_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/sound/voice_over_manager.h"
#include "game/level/level_controller.h"
#include "game/level/levels_manager.h"
#include "game/level/options_controller.h"
#include "game/player/contacts/collectable.h"
#include "game/player/movement/k_third_person_controller.h"
#include "game/player/pads/floor_power_up.h"
#include "game/player/pads/floor_trail.h"
#include "game/player/player_effects.h"
#include "game/player/powerups/power_up_controller.h"
#include "game/player/props/env_interactable_props.h"
#include "game/progression/customization/floor_custom_item.h"
#include "game/ui/pointers/arrow_pointer.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

const Registered<CollisionController> registered;

Throwables& Task() { return LevelsManager::Instance().curLevel->CurTaskObj(); }

template <class Pad>
void Charge(Pad& pad, bool inside) {
  inside ? pad.StartFiller() : pad.StopFiller();
}

/// Enemies and turrets hold back while the child stands on one of these.
template <class Pad>
void ChargeInPeace(Pad& pad, bool inside) {
  // Besides the pad's filler this reports the child's state to LevelsManager, so entry and exit
  // must both arrive or the truce would stay on.
  Charge(pad, inside);
  LevelsManager::PowerUpCollectionState(inside);
}

}  // namespace

void CollisionController::Describe(Schema<CollisionController>& schema) {
  using Self = CollisionController;
  schema.Fields<&Self::collectableLayer, &Self::throwLayer, &Self::crawlLayer, &Self::powerupLayer, &Self::petCageLayer,
                &Self::footStepLayer, &Self::enemyLayer, &Self::optionsLayer, &Self::environmentInteractableLayer,
                &Self::swimLayer, &Self::trailLayer, &Self::poolLayer, &Self::coolDownCollisionTime,
                &Self::slipperyDrag, &Self::slipperywalkSpeed, &Self::slipperyRunSpeed, &Self::slipperyRotateSpeed,
                &Self::SlipperysprintSpeed, &Self::AnimationEvent>();
  schema.RequiredFields<&Self::SlipperyParticle, &Self::PlayerInsideRoot, &Self::webEffect>();
}

void CollisionController::OnCreate() {
  player_ = GetComponent<kThirdPersonController>();
  // Starts with the cooldown already served, so the first enemy contact is reported at once.
  sinceEnemyContact_ = coolDownCollisionTime;
}

void CollisionController::OnEnable() {
  WhileEnabled(PowerUpController::PowerUpIsActivated, &CollisionController::PowerUpActivate);
  WhileEnabled(PowerUpController::PowerUpIsActivated, &CollisionController::PowerUpActivateWeb);
  WhileEnabled(LevelsManager::GadgetRevive, &CollisionController::PowerUpActivate);  // A revive heals it too.
}

// A hidden child hears no exit, and may be shown again anywhere.
void CollisionController::OnDisable() {
  EnemyCollided.Clear();
  // If the object is still active, just this component was switched off, and the zones are kept.
  if (Object().IsActive()) return;
  if (crawlZones_.LeaveAll()) AnimationEvent.Invoke(PlayerStates::StandUp);
  if (swimZones_.LeaveAll()) AnimationEvent.Invoke(PlayerStates::ExitSwim);
  if (slipperyZones_.LeaveAll()) EndSlippery();
  if (stickyZones_.LeaveAll()) EndSticky();
}

void CollisionController::OnTriggerEnter(Collider& other) {
  SceneObject& object = other.Object();
  const std::string& layer = object.layer.Name();
  if (layer == collectableLayer) {
    PickUp(object);
  } else if (layer == throwLayer) {
    EnterPrankArea(object);
  } else if (layer == footStepLayer) {
    object.SetActive(false);
  } else if (layer == optionsLayer) {
    EnterOptions(object);
  }
  // Runs for the layers handled above too, since SetInside also looks at the tag, which does not
  // depend on the layer.
  SetInside(other, true);
  EnterHazard(other);
}

void CollisionController::OnTriggerExit(Collider& other) {
  // Undoes the steps of OnTriggerEnter in reverse order.
  LeaveHazard(other);
  SetInside(other, false);
}

void CollisionController::SetInside(Collider& zone, bool inside) {
  const SceneObject& object = zone.Object();
  const std::string& layer = object.layer.Name();
  const auto changes = [&](Zones& zones) { return inside ? zones.Enter(zone) : zones.Leave(zone); };
  if (layer == crawlLayer) {
    // The animation changes when Zones reports a change; any other contact with a crawl zone
    // leaves it alone.
    if (changes(crawlZones_)) AnimationEvent.Invoke(inside ? PlayerStates::Crawl : PlayerStates::StandUp);
  } else if (layer == swimLayer) {
    if (changes(swimZones_)) AnimationEvent.Invoke(inside ? PlayerStates::Swim : PlayerStates::ExitSwim);
  } else if (layer == powerupLayer) {
    // An object on this layer must carry a FloorPowerUp. Pet cages and trails may lack their
    // component and are then passed over.
    ChargeInPeace(*object.GetComponent<FloorPowerUp>(), inside);
  } else if (layer == petCageLayer) {
    if (const auto pet = object.GetComponent<PetController>()) ChargeInPeace(*pet, inside);
  } else if (layer == trailLayer) {
    if (const auto pad = object.GetComponent<FloorTrail>()) ChargeInPeace(*pad, inside);
  } else if (layer == environmentInteractableLayer) {
    inside ? UIManager::Instance().EnableInteractableBtn() : UIManager::Instance().DisableInteractableBtn();
    if (inside) SoundManager::Instance().PlaySoundEffect(SoundNames::ButtonPop);
    if (const auto ride = object.GetComponent<EnvInteractableProps>()) ride->CurrentInteractive(inside);
  }
  // Stands apart from the chain because it goes by tag, so it can add to what the layer has done.
  // It uses plain Charge, so enemies do not hold back here.
  if (object.tag == "CustomItem") Charge(*object.GetComponent<FloorCustomItem>(), inside);
}

void CollisionController::PickUp(SceneObject& item) {
  const bool isTaskItem = item.tag == "Collectable";
  // Anything else on the collectable layer stays in the scene untouched.
  if (!isTaskItem && item.tag != "Crafting" && item.tag != "MiniGame") return;

  PlayEffect(PlayerEffectTypes::CollectEffect, item.Position());
  // The index goes out before the item is hidden and before Collected is announced, so listeners
  // learn which item it was first.
  if (isTaskItem) LevelsManager::PlayerItemCollected(item.GetComponent<Collectable>()->taskIndex);
  item.SetActive(false);
  if (isTaskItem) {
    LevelsManager::NotifySubscribers(GameStates::Collected);
    AnimationEvent.Invoke(PlayerStates::HoldMove);
  } else if (item.tag == "Crafting") {
    LevelsManager::NotifySubscribers(GameStates::Crafting);
  } else {
    // MiniGameStart is sent from the callback given to the fade, while the voice line and the
    // vibration below do not wait for it.
    SharedMenuManager::Instance().FadeOutScreen([] { LevelsManager::NotifySubscribers(GameStates::MiniGameStart); }, 1);
  }
  Say(PlayerStates::Pick);
  Device::Vibrate(Haptic::Soft);
}

// Gives the voice line and effect of a pick-up at the task's own item, without hiding it or
// telling the level.
void CollisionController::CollectParticle() {
  Say(PlayerStates::Pick);
  PlayEffect(PlayerEffectTypes::CollectEffect, Task().collectObject->Position());
}

void CollisionController::Say(PlayerStates line) { LevelsManager::Instance().Voices->PlayPlayerVoiceOver(line); }

void CollisionController::EnterPrankArea(SceneObject& area) {
  const Throwables& task = Task();
  // The first case that fits wins: a choice, then a minigame, then the plain prank. With a choice
  // the area stays active.
  if (task.hasOptionOnTarget) {
    OptionsController& options = **OptionsController::instance;
    // DisablePlayerControll reads this flag to pick its list, so false makes it show the target's
    // options.
    options.CollectableTrigger = false;
    options.TargetTrigger = true;
    options.currentPrankIndex = std::max(options.currentPrankIndex, 0);  // If there was no choice at the item.
    return LeadToChoice();
  }
  area.SetActive(false);
  // Thrown is not sent on this path; the minigame has to report it, as StatueBreaker::GoOn does.
  if (task.hasMiniGameAtReaction) return task.miniGameObject->SetActive(true);

  LevelsManager::NotifySubscribers(GameStates::Thrown);
  // Other task types still send Thrown above, but without the throwing animation.
  if (task.taskType == LevelType::Throw) AnimationEvent.Invoke(PlayerStates::Throw);
  Device::Vibrate(Haptic::Soft);
  SoundManager::Instance().PlaySoundEffect(SoundNames::Pick);
}

void CollisionController::EnterOptions(SceneObject& trigger) {
  // Hidden even when the task has no choice to offer, so it does not fire again.
  trigger.SetActive(false);
  if (!Task().hasOptionOnCollect) return;
  OptionsController& options = **OptionsController::instance;
  // Raised before it is used, so -1 leads to entry 0 and each further trigger to the next entry.
  ++options.currentPrankIndex;
  options.joystickRef->ResetInput();
  // Hidden arrows are searched too. If none is found, the options keep the arrow they had.
  if (const Ref<ArrowPointer> arrow = FindComponent<ArrowPointer>(Include::Hidden)) options.Arrow = arrow->Object();
  SetActiveIfSet(options.Arrow, false);
  options.HudUI->SetActive(false);
  // Has to open the panel before the delayed calls run, as they do nothing while it is closed.
  options.ShowOptions();
  LeadToChoice();
}

void CollisionController::LeadToChoice() {
  // The texts come at 0.2 s and the clock stops at 0.8 s, which leaves 0.6 s of running time
  // between them. An answer at 0.5 s closes the panel, and the second call then lets time run on.
  CallLater<&CollisionController::DisablePlayerControll>(0.2f);
  CallLater<&CollisionController::GamePause>(0.8f);
}

void CollisionController::DisablePlayerControll() {
  OptionsController& options = **OptionsController::instance;
  if (!options.IsOpen()) return;
  options.DisablePlayerControl();
  const int index = options.currentPrankIndex;
  // The cast gives both branches the common type Options. `at` checks the index, so each list
  // needs an entry for it.
  const Options& choice = options.CollectableTrigger ? static_cast<Options&>(Task().collectableOptions.at(index))
                                                     : Task().targetOptions.at(index);
  options.Option1->SetText(choice.option1);
  options.Option2->SetText(choice.option2);
  options.MsgText->SetText(choice.message);
}

// Only an answer sets the time going again: so not after a quick one, nor while the fade of a revive covers the panel.
void CollisionController::GamePause() {
  if (!(*OptionsController::instance)->IsOpen()) return;
  if (SharedMenuManager::Instance().fadePanel->Object().IsActive())
    return CallLater<&CollisionController::GamePause>(0);
  Clock::SetTimeScale(0);
}

void CollisionController::OnCollisionEnter(const Collision& collision) {
  // Relies on the order of AIStates: Chase and the states before it are reported on first touch.
  // Moving a state in the enum changes who is reported.
  if (const std::optional<AIStates> state = EnemyState(collision); state && *state <= AIStates::Chase)
    ReportEnemy(collision);

  const std::string& tag = collision.collider->Object().tag;
  if (tag == "Door") SoundManager::Instance().PlaySoundEffect(SoundNames::DoorOpen);
  // Without the swim power-up the pool object stays and remains solid to the child.
  if (collision.object->layer.Name() == poolLayer && IsActive(PowerUps::Swim)) collision.object->SetActive(false);
  if (tag == "Bullet") TakeBullet();
}

void CollisionController::OnCollisionStay(const Collision& collision) {
  // An empty optional equals no state, so contacts that are not enemies drop out here.
  if (EnemyState(collision) == AIStates::Pusrsuit) ReportEnemy(collision);
}

std::optional<AIStates> CollisionController::EnemyState(const Collision& collision) const {
  if (collision.object->layer.Name() != enemyLayer) return std::nullopt;
  const auto machine = collision.object->GetComponent<FSM::BaseStateMachine>();
  // An enemy whose machine has no state yet is treated like no enemy at all.
  if (!machine || !machine->CurrentState()) return std::nullopt;
  return machine->CurrentState()->state;
}

void CollisionController::ReportEnemy(const Collision& collision) {
  // One count serves all enemies, so a second enemy that touches within the cooldown goes
  // unreported.
  if (sinceEnemyContact_ < coolDownCollisionTime) return;
  // Reset before the event goes out, so a contact reported while listeners run is already held
  // back.
  sinceEnemyContact_ = 0;
  EnemyCollided.Raise(collision.object, collision.contacts.at(0).point);
}

}  // namespace game
