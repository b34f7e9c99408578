#pragma once

#include "engine/render/renderer.h"
#include "game/ai/followers/minion_types.h"
#include "game/level/game_states.h"

namespace game {

class AI_MinionMovement;
class AI_MinionParticlesHandler;

/// An animal that joins the child once it is free, and that an enemy takes in the child's place.
class AI_Minion : public Component, public IInteractable {
 public:
  static void Describe(Schema<AI_Minion>& schema);

  bool IsFollowing() const { return isFollowingLeader_; }
  bool CanBeCaught() const { return canBeCaught_; }

  void Initialize(const CageInfo& cageInfo);
  /// Makes the meshes of the cage that Initialize would make.
  void PrepareCageAhead() const;
  void CageMinion(const CageInfo& cageInfo);
  /// `name` is that of a material.
  void ChangeShader(const std::string& name);
  void UnCage(Ref<Transform> player);
  void UnCageOnCustomGameState();
  void SubscribeUnCageEvent() { awaitsCraftScene_ = unCageState_ == GameStates::CraftCutComplete; }
  void UnSubscribeUnCageEvent() { awaitsCraftScene_ = false; }
  /// Whether the child can touch it.
  void EnableMinion();
  void DisableMinion();

  /// It joins the followers.
  void Interact(Ref<Transform> leader) override;
  void OnCaught();
  /// It runs at that enemy and knocks it over.
  void OnCaughtSequence(Transform& ai);
  Routine DeathSequenceRoutine(Ref<SceneObject> ai);
  void ResetMinion();

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override { UnSubscribeUnCageEvent(); }

  bool initializeOnStart_ = false;
  bool enableVisualsOnInit_ = true;
  bool hasCustomUnCageEvent_ = false;
  bool canBeCaught_ = true;
  GameStates unCageState_{};
  CageInfo cageInfo_;  ///< For one that initialises itself.
  bool initializeCage_ = true;
  Template cagePrefab_;    ///< Its cage is made from this,
  Ref<SceneObject> cage_;  ///< or without `initializeCage` it stands already.
  Ref<AI_MinionMovement> minionMovement_;
  Ref<AI_MinionParticlesHandler> particlesHandler_;
  std::vector<Ref<Renderer>> meshRenderers_;
  bool useGrayScaleShader_ = true;
  std::string grayScaleShaderPath_;
  std::string colorShaderPath_;

  Ref<Transform> leader_;
  Vec3 fullScale_{1};
  bool awaitsCraftScene_ = false;
  bool isCaged_ = false;
  bool isCaught_ = false;
  bool isFollowingLeader_ = false;
};

}  // namespace game
