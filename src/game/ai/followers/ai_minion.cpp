/*
 * Takes one animal from its cage into the herd and on to its end at an enemy's feet. Initialize
 * notes its scale, may cage it and dresses it; UnCage plays a short bounce and ends in Interact,
 * which starts the movement and adds it to the manager. OnCaught takes it out of the herd again,
 * and OnCaughtSequence then sends it at the enemy and hands over to DeathSequenceRoutine. The
 * flags isCaged_, isFollowingLeader_ and isCaught_ decide which of these steps still take effect.
 */
#include "game/ai/followers/ai_minion.h"

#include "engine/render/model_renderer.h"
#include "game/ai/ai_types.h"
#include "game/ai/followers/ai_minion_looks.h"
#include "game/ai/followers/ai_minion_manager.h"
#include "game/ai/followers/ai_minion_movement.h"
#include "game/ai/followers/prop_cage.h"
#include "game/core/sound/sound_manager.h"
#include "game/level/levels_manager.h"

namespace game {
namespace {

constexpr float kChargeSpeed = 3;
constexpr float kSunk = -5;

const Registered<AI_Minion> registered;

// Needs a manager in the level, since both the run's slot and the reference in it are followed
// without a test.
AI_MinionManager& Manager() { return **AI_MinionManager::instance; }

void SinkAway(Ref<SceneObject> object) {
  if (!object) return;
  // The duration equals the height to cover, so the speed is the same from anywhere: 5 from a
  // height of 0, 6 from a height of 1.
  tween::Move(object, tween::Axis::Y, kSunk, std::abs(object->Position().y - kSunk)).OnComplete([object] {
    object->SetActive(false);
  });
}

}  // namespace

void AI_Minion::Describe(Schema<AI_Minion>& schema) {
  using Self = AI_Minion;
  schema.RequiredFields<&Self::minionMovement_, &Self::particlesHandler_, &Self::grayScaleShaderPath_,
                        &Self::colorShaderPath_>();
  schema.Fields<&Self::initializeOnStart_, &Self::initializeCage_, &Self::enableVisualsOnInit_,
                &Self::hasCustomUnCageEvent_, &Self::canBeCaught_, &Self::unCageState_, &Self::cageInfo_,
                &Self::cagePrefab_, &Self::cage_, &Self::meshRenderers_, &Self::useGrayScaleShader_>();
  schema.Operations<&Self::UnCageOnCustomGameState>();
}

void AI_Minion::OnEnable() {
  WhileEnabled(LevelsManager::CraftCutSceneEnd, [this] {
    // The listener stays for as long as the animal is enabled; the flag alone decides whether the
    // end of the scene frees it. SubscribeUnCageEvent raises it just for the state
    // CraftCutComplete.
    if (awaitsCraftScene_) UnCageOnCustomGameState();
  });
}

void AI_Minion::OnStart() {
  if (initializeOnStart_) Initialize(cageInfo_);
}

// In the cage.

void AI_Minion::PrepareCageAhead() const {
  if (initializeCage_ && cagePrefab_) ModelRenderer::MakeMeshesAhead(cagePrefab_);
}

void AI_Minion::Initialize(const CageInfo& cageInfo) {
  // Must be read before the tween below starts from zero, because UnCage also returns to this
  // scale.
  fullScale_ = Object().LocalScale();
  isCaged_ = cageInfo.enableCage;
  CageMinion(cageInfo);
  if (enableVisualsOnInit_) {
    ChangeShader(useGrayScaleShader_ ? grayScaleShaderPath_ : colorShaderPath_);
    particlesHandler_->PlayOnEnable();
    const float delay = Random::Game().Range(0.2f, 1.f);
    tween::Scale(Object(), fullScale_, 0.5f).From(Vec3(0)).WithEase(Ease::OutBack).Delay(delay);
  }
  if (hasCustomUnCageEvent_) SubscribeUnCageEvent();
}

void AI_Minion::CageMinion(const CageInfo& cageInfo) {
  if (!isCaged_) return;
  SoundManager::Instance().PlaySoundEffect(SoundNames::PetUnlock);
  // Interact does not ask about the cage, so it is the disabled collider that keeps the manager's
  // trigger from recruiting a caged animal.
  DisableMinion();
  if (initializeCage_ && cagePrefab_) {
    cage_ = Instantiate(cagePrefab_, Object());
    cage_->SetLocalPosition({0, -0.03f, 0.025f});
    cage_->SetLocalRotation({});
    Object().SetLocalPosition(Flat(Object().LocalPosition()));
  }
  if (cage_) cage_->GetComponent<Prop_Cage>()->Initialize(*this, cageInfo);
}

void AI_Minion::ChangeShader(const std::string& name) {
  for (const Ref<Renderer>& renderer : meshRenderers_) renderer->SetMaterial(Content::Load<Material>(name));
}

void AI_Minion::UnCageOnCustomGameState() {
  UnSubscribeUnCageEvent();
  UnCage(LevelsManager::Instance().GetPlayerTransform());
}

void AI_Minion::UnCage(Ref<Transform> player) {
  // Frees it once: a second call, or one for an animal that was never caged, ends here.
  if (!std::exchange(isCaged_, false)) return;
  Sequence(this)
      .AppendInterval(0.2f)
      .Append(tween::Scale(Object(), fullScale_ * 1.2f, 0.3f))
      .Append(tween::Scale(Object(), fullScale_, 0.3f))
      .OnComplete([this, player] {
        // Joining comes before the collider is back, so when the trigger then touches the animal,
        // Interact finds it following already and returns.
        Interact(player);
        EnableMinion();
      });
}

void AI_Minion::EnableMinion() { GetComponent<CapsuleCollider>()->SetEnabled(true); }

void AI_Minion::DisableMinion() { GetComponent<CapsuleCollider>()->SetEnabled(false); }

// With the child.

void AI_Minion::Interact(Ref<Transform> leader) {
  // A caught animal returns before the exchange, so its following flag stays down and it can't
  // rejoin, even though ResetMinion has cleared that flag.
  if (isCaught_ || std::exchange(isFollowingLeader_, true)) return;
  SoundManager::Instance().PlaySoundEffect(SoundNames::PetUnlock);
  if (!leader_) leader_ = leader;
  minionMovement_->StartMovement(leader_);
  Manager().AddMinion(*this);
  particlesHandler_->StopOnEnable();
  particlesHandler_->StartHappy();
  ChangeShader(colorShaderPath_);
}

void AI_Minion::OnCaught() {
  isCaught_ = true;
  Manager().MinionCaught(*this);
  // Also turns off copying and the agent, which would otherwise compete with the tween of
  // OnCaughtSequence for the position.
  minionMovement_->StopMovement();
  ResetMinion();
}

void AI_Minion::ResetMinion() {
  isFollowingLeader_ = false;
  Manager().RemoveMinion(*this);
  if (useGrayScaleShader_) ChangeShader(grayScaleShaderPath_);
}

void AI_Minion::OnCaughtSequence(Transform& ai) {
  Manager().ClearCaughtMinion();
  const Ref<SceneObject> enemy = ai.Object();
  const Vec3 way = ai.Position() - Object().Position();
  // It stops one collider radius short of the enemy's position. At a distance of 2 and a radius of
  // 0.5 it runs 1.5, which takes 0.5 at the charge speed. Closer than the radius the run is
  // negative and it backs off, hence the abs in the duration.
  const float run = glm::length(way) - enemy->GetComponent<CapsuleCollider>()->radius;
  minionMovement_->AI_Animator().Run();
  tween::Rotate(Object(), LookRotation(Flat(way)), 0.3f);
  tween::Move(Object(), Object().Position() + Normalized(way) * run, std::abs(run) / kChargeSpeed)
      .WithEase(Ease::Linear)
      .OnComplete([this, enemy] { StartRoutine(DeathSequenceRoutine(enemy)); });
}

Routine AI_Minion::DeathSequenceRoutine(Ref<SceneObject> ai) {
  minionMovement_->AI_Animator().Attack();
  particlesHandler_->PlayBoing();
  co_await RealSeconds(0.2f);
  particlesHandler_->PlayCartoonFight();
  SoundManager::Instance().PlaySoundEffect(SoundNames::MobFight, 0.1f);
  co_await RealSeconds(0.2f);
  // The enemy may have gone during the waits, so the reference is tested again; SinkAway makes the
  // same test for itself.
  if (ai) ai->GetComponent<Animator>()->SetTrigger(AIAnimatorParameters::AISlipFall);
  particlesHandler_->PlayCaught();
  co_await RealSeconds(1.5f);
  minionMovement_->AI_Animator().Die();
  co_await RealSeconds(10);
  SinkAway(Object());
  SinkAway(ai);
}

}  // namespace game
