#pragma once

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/contacts.h"
#include "game/ai/ai_types.h"
#include "game/core/prelude.h"

namespace game {

class AI_Minion;

/// The body of a grown-up who is after the child: its speeds, the flags that its decisions read, and what it makes of
/// the things it touches.
class EnemyAI : public Component, public ContactListener {
 public:
  static void Describe(Schema<EnemyAI>& schema);

  AICharacters characterType = AICharacters::Grumba;
  Ref<SceneObject> insidePlayer;  ///< The figure of the child, dangling from its hand.

  // These five are scaled by the difficulty when it starts.
  float walkSpeed = 3;
  float walkAccelaration = 1;
  float runSpeed = 5;
  float runAccelaration = 5;
  float rotationSpeed = 10;

  float fartIdleTimer = 4;  ///< Seconds that it stands about after a fart,
  float fartTimer = 8;      ///< and then totters.
  float waitTime = 1.5f;    ///< Seconds of looking round after a chase, and of fuming before a pursuit.
  float reviveTime = 5;

  std::string fallLayer = "Crawl";
  std::string slipFallLayer = "ThrowHitObject";
  std::string playerLayer = "Player";
  std::string fartLayer = "Fart";

  bool HasPursuitStarted = false;
  bool PlayerCaught = false;
  bool PlayerPowerUp = false;  ///< The child is collecting one.
  bool PowerUpActivatedPause = false;
  bool hasCaughtMinion = false;

  float RunSpeed() const { return runSpeed; }
  bool ContinuePatrol() const { return continuePatrol_; }
  bool Stop() const { return stopAI_; }
  bool Cry() const { return cryAI_; }
  bool StartPursuit() const { return startPursuit_; }
  bool HasSnatched() const { return hasSnatched_; }
  bool IsChasingPlayer() const { return isChasing_; }
  bool IsFall() const { return isFalling_; }
  bool DoSlipFall() const { return slip_; }
  bool GetSmashed() const { return smashed_; }
  bool Farted() const { return farted_; }
  bool GetRevived() const { return doRevive_; }

  // For the level and the power-ups.
  void StopAI();
  void CryAI();
  void ReviveEnemy();
  void Smashed() { smashed_ = true; }

  // For its actions.
  void StartPatrol(NavAgent& agent) const;
  void StopPatrol(NavAgent& agent) const;
  void StartChasing(NavAgent& agent);
  void StopChasing() { isChasing_ = false; }
  void InitializeFartSpeeds(NavAgent& agent);
  void RestoreSpeeds(NavAgent& agent);
  void EndFartAnimTrigger();
  void CatchPlayer();
  void ChasePause();
  void StartPursuitReaction(Animator& animator);
  void SmashWaitToGetUp();
  void SlipFallGetUp();

  /// It neither sees nor touches anything from now on.
  void StopEnemyAI();

  /// Takes a follower in the child's place, which keeps it busy for good.
  void TakeFollower(AI_Minion& follower);

  // For its animator.
  void FallComplete() { isFalling_ = false; }
  void SlipComplete() { slip_ = false; }
  void ReviveAfterSmash();

 private:
  struct Speeds {
    float walk = 0;
    float walkAcceleration = 0;
    float run = 0;
    float runAcceleration = 0;
  };

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnFrame(float dt) override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;

  void ItemSnatched() { hasSnatched_ = true; }
  void PowerUpCollecting(bool state) { PlayerPowerUp = state; }
  void ActivatedPowerup();

  AIStates CurrentState() const;
  bool CanGrab(const SceneObject& touched) const;
  void GrabChild();
  void SetSpeeds(const Speeds& speeds);
  Routine DizzySpell();
  void EndDizzySpell();
  void GetUpAfterSmash();
  void ReplaceAfterSmash();

  /// Ends like any routine when the object is hidden.
  RoutineHandle After(float seconds, std::function<void()> call);

  Speeds initialSpeeds_;
  RoutineHandle dizzySpell_;
  RoutineHandle chasePause_;
  RoutineHandle revivePause_;
  bool isDizzy_ = false;
  bool continuePatrol_ = false;
  bool stopAI_ = false;
  bool cryAI_ = false;
  bool startPursuit_ = false;
  bool hasSnatched_ = false;
  bool isChasing_ = false;
  bool doUpdate_ = false;  ///< It waits for the child to get away with a new power-up.
  bool enterFallTrigger_ = false;
  bool isFalling_ = false;
  bool slip_ = false;
  bool smashed_ = false;
  bool farted_ = false;
  bool doRevive_ = false;
};

/// Whether the child is a giant or is rolling, when neither it nor a follower can be caught.
bool IsChildUnstoppable();

}  // namespace game
