/*
 * Carries out the moves that several character actions share, by reaching through the state
 * machine to the parts on its object. An Actor holds only a reference to that machine, so whatever
 * must last is kept in the parts. Quest counts, voices and the spots for a failed attempt go
 * through the game's managers.
 */
#include "game/ai/actions/actor.h"

#include "engine/physics/rigidbody.h"
#include "game/ai/animation_clip_overrides.h"
#include "game/ai/field_of_view.h"
#include "game/core/sound/voice_over_manager.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/levels_manager.h"
#include "game/progression/quests/quests_manager.h"

namespace game {
namespace {

constexpr float kCrowdingDistance = 2.5f;

// Other characters raise nothing.
void Count(AICharacters who, QuestsType ifGrumba, QuestsType ifBrumley) {
  if (who == AICharacters::Grumba) QuestsManager::QuestActionDone.Raise(ifGrumba);
  if (who == AICharacters::Brumley) QuestsManager::QuestActionDone.Raise(ifBrumley);
}

const Camera& MainCamera() { return *CameraController::Instance().MainCamera(); }

}  // namespace

Vec3 ChildPosition() { return LevelsManager::Instance().GetPlayerTransform()->Position(); }

void Actor::PlayAs(std::string_view slot, Ref<Clip> clip, std::string_view state, float fadeSeconds) const {
  // The clip goes into its slot first, so that the fade starts with the right one.
  AnimationClipOverrides(Part<Animator>()).Set(slot, clip);
  Part<Animator>().CrossFade(state, fadeSeconds);
}

void Actor::Say(AIStates state) const { LevelsManager::Instance().Voices->PlayNPCVoiceOver(machine_.character, state); }

void Actor::CountChase() const {
  Count(Enemy().characterType, QuestsType::ChasedByGrumba, QuestsType::ChasedByBrumley);
}

void Actor::CountFall() const { Count(Enemy().characterType, QuestsType::GrumbaFall, QuestsType::BrumleyFall); }

void Actor::FaceCamera() const {
  Body().SetRotation(LookRotation(Flat(MainCamera().Object().Position() - Body().Position())));
}

void Actor::MoveTo(Transform& place) const {
  // A child would be carried along when the body moves, so the place is first handed to the body's
  // parent. The body itself, given as its own place, is left where it hangs.
  if (&place != &Body() && place.Object().IsUnder(Body())) place.Object().SetParent(Body().Parent());
  Body().SetPose(place.Position(), place.Rotation());
}

void Actor::GiveUp() const {
  Agent().isStopped = true;
  Agent().SetVelocity(Vec3(0));
  // Kinematic, so that forces and collisions no longer move it.
  Part<Rigidbody>().isKinematic = true;
  // The previous state tells whether it was running, since actions call this on entering the next
  // one. It must also be within 2.5 units of the child and have its bounds in the camera's view;
  // otherwise it stops where it is.
  if (IsRunningAfterChild(machine_.PreviousState()) &&
      glm::distance(ChildPosition(), Body().Position()) <= kCrowdingDistance &&
      MainCamera().ViewFrustum().Touches(Part<Collider>().WorldBounds())) {
    LevelsManager::Instance().FillFailAISpot(Body());
  }
}

void Actor::StopLooking() const {
  if (const auto sight = machine_.GetComponent<FieldOfView>()) sight->StopFOV();
}

// It looks at once, or it would run after a child that it saw before it shut its eyes.
void Actor::ResumeLooking() const {
  const auto sight = machine_.GetComponent<FieldOfView>();
  if (!sight) return;
  sight->StartFOV();
  // Only a remembered sighting needs checking again at once.
  if (sight->canSeePlayer) sight->FieldOfViewCheck();
}

}  // namespace game
