/*
 * Starts cut-scenes, ties their tracks to objects of the running level, and turns their signals
 * into level events. Tracks are matched by name through References, so the registry must hold the
 * level's objects before a TimelineLoadReference starts. At the other end, TimeLineJump hands
 * reaction, failure, victory and craft signals to LevelsManager as game states, while its other
 * operations act on the level or its props directly.
 */
#include "game/level/cutscenes/cut_scenes.h"

#include "engine/physics/collider.h"
#include "game/core/saved/userprefs.h"
#include "game/core/sound/sound_manager.h"
#include "game/level/level_controller.h"
#include "game/level/levels_manager.h"
#include "game/player/props/env_interactable_props.h"

namespace game {

const Registered<TimelineLoadReference, TimeLineJump> registered;

void PlayCutScene(TimelinePlayer& player) {
  player.Object().SetActive(true);
  player.Play();
  SoundManager::Instance().StopNPCLoopingSound();
}

void TimelineLoadReference::Describe(Schema<TimelineLoadReference>& schema) {
  schema.Fields<&TimelineLoadReference::allReferences>();
  schema.Shorthand<&TimelineLoadReference::allReferences>();
}

void TimelineLoadReference::OnStart() {
  TimelinePlayer& player = *GetComponent<TimelinePlayer>();
  BindTimelineTracks(player);
  // The setting is read once, at the start, so a later change does not reach this timeline from
  // here.
  if (!Userprefs::Instance().IsSound) MuteTimelineAudioTracks(player);
}

void TimelineLoadReference::BindTimelineTracks(TimelinePlayer& player) const {
  for (const ReferenceNames reference : allReferences) {
    const std::string name = EnumName(reference);
    // A name that the registry lacks comes back null, and the track is then bound to null.
    player.Bind(name, References::Instance().GetReference(name));
  }
}

void TimeLineJump::Describe(Schema<TimeLineJump>& schema) {
  using Self = TimeLineJump;
  schema.Fields<&Self::level>();
  schema.Operations<&Self::OnReactionComplete, &Self::OnIntroComplete, &Self::OnLevelFail, &Self::OnVictoryComplete,
                    &Self::OnCraftCutSceneComplete, &Self::DisableMaryGoRound, &Self::DisableInteractableProps>();
}

void TimeLineJump::OnStart() {
  for (const Ref<EnvInteractableProps>& ride : FindComponents<EnvInteractableProps>()) {
    // Where there are several merry-go-rounds, the last one found is kept.
    if (ride->ridetype == RideType::MerryGoRound) merryGoRound_ = ride;
  }
}

Ref<TimelinePlayer> TimeLineJump::playable() const { return level->CurTaskObj().reactionPlayable; }

void TimeLineJump::OnReactionComplete() { LevelsManager::NotifySubscribers(GameStates::ReactionComplete); }
void TimeLineJump::OnLevelFail() { LevelsManager::NotifySubscribers(GameStates::Fail); }
void TimeLineJump::OnVictoryComplete() { LevelsManager::NotifySubscribers(GameStates::VictoryComplete); }
void TimeLineJump::OnCraftCutSceneComplete() { LevelsManager::NotifySubscribers(GameStates::CraftCutComplete); }

void TimeLineJump::OnIntroComplete() {
  LevelsManager::Instance().EndIntroCinematic();
  LevelsManager::Instance().ShowLevelObjectives();
}

void TimeLineJump::DisableMaryGoRound() {
  // In a level without such a ride the reference is still null, and the signal does nothing.
  if (merryGoRound_) merryGoRound_->PlayerRideAnimations(RideType::DisableMerryGoRound);
}

void TimeLineJump::DisableInteractableProps() {
  // The props are searched for afresh, and each must carry a Collider. Their objects stay active.
  for (const Ref<EnvInteractableProps>& ride : FindComponents<EnvInteractableProps>())
    ride->GetComponent<Collider>()->SetEnabled(false);
}

}  // namespace game
