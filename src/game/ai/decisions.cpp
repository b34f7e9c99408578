// The questions on which the graphs turn. Only content names them.

#include "game/ai/enemy_ai.h"
#include "game/ai/field_of_view.h"
#include "game/ai/followers/ai_minion_manager.h"
#include "game/ai/fsm/base_state_machine.h"
#include "game/ai/pets/pet_controller.h"
#include "game/ai/target_ai.h"

namespace game {
namespace {

using FSM::BaseStateMachine;

/// Reads one flag of one of the character's components.
template <class Owner, auto Flag>
struct FlagDecision : FSM::Decision {
  // std::invoke reads a data member and calls a const method in the same way, so Flag may name a
  // field such as PlayerCaught or a getter such as Cry. The component is dereferenced unchecked: a
  // graph may ask this only of a character that has an Owner.
  bool Decide(BaseStateMachine& state) const override { return std::invoke(Flag, *state.GetComponent<Owner>()); }
};

struct ActivatedPowerUpDecision : FlagDecision<EnemyAI, &EnemyAI::PowerUpActivatedPause> {};
struct CatchDecision : FlagDecision<EnemyAI, &EnemyAI::PlayerCaught> {};
struct CryDecision : FlagDecision<EnemyAI, &EnemyAI::Cry> {};
struct FallDecision : FlagDecision<EnemyAI, &EnemyAI::IsFall> {};
struct FartDecision : FlagDecision<EnemyAI, &EnemyAI::Farted> {};
// The flag is refreshed by a look every 0.2 seconds, not by this question, and it keeps its last
// value while the field of view is stopped.
struct InLineOfSightDecision : FlagDecision<FieldOfView, &FieldOfView::canSeePlayer> {};
struct PausePowerUpDecision : FlagDecision<EnemyAI, &EnemyAI::PlayerPowerUp> {};
struct PetFollowDecision : FlagDecision<PetController, &PetController::PlayerDetected> {};
struct PursueCatchDecision : FlagDecision<EnemyAI, &EnemyAI::PlayerCaught> {};
struct PusrsueDecision : FlagDecision<EnemyAI, &EnemyAI::StartPursuit> {};
struct ReactionDecision : FlagDecision<TargetAI, &TargetAI::PlayReaction> {};
struct ReviveDecision : FlagDecision<EnemyAI, &EnemyAI::GetRevived> {};
struct SlipFallDecision : FlagDecision<EnemyAI, &EnemyAI::DoSlipFall> {};
struct SmashedDecision : FlagDecision<EnemyAI, &EnemyAI::GetSmashed> {};
struct SnatchDecision : FlagDecision<EnemyAI, &EnemyAI::HasSnatched> {};
// False from the start of ChasePause until waitTime has passed, which holds the enemy in place
// after a chase.
struct StayDecision : FlagDecision<EnemyAI, &EnemyAI::ContinuePatrol> {};
struct StopDecision : FlagDecision<EnemyAI, &EnemyAI::Stop> {};

/// Whether any enemy of the level holds a follower.
struct CatchMinionDecision : FSM::Decision {
  // The asking character is ignored, so every enemy gets the same answer at the same moment.
  bool Decide(BaseStateMachine&) const override { return static_cast<bool>(AI_MinionManager::CaughtFollower()); }
};

/// Whether this enemy has taken a follower, by sight or by touch.
struct InLineOfSightMinionDecision : FSM::Decision {
  bool Decide(BaseStateMachine& state) const override {
    // Sight sets canSeeMinion and touch sets hasCaughtMinion, neither sets the other, so both have
    // to be read.
    return state.GetComponent<FieldOfView>()->canSeeMinion || state.GetComponent<EnemyAI>()->hasCaughtMinion;
  }
};

// A new decision has to be added to this list as well.
const Registered<ActivatedPowerUpDecision, CatchDecision, CatchMinionDecision, CryDecision, FallDecision, FartDecision,
                 InLineOfSightDecision, InLineOfSightMinionDecision, PausePowerUpDecision, PetFollowDecision,
                 PursueCatchDecision, PusrsueDecision, ReactionDecision, ReviveDecision, SlipFallDecision,
                 SmashedDecision, SnatchDecision, StayDecision, StopDecision>
    registered;

}  // namespace
}  // namespace game
