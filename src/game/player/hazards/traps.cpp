// What lies in wait for the child. Only content names these; what a touch does to the child goes by their tags.

#include "engine/animation/animator.h"
#include "engine/render/effects/particle_system.h"
#include "game/level/levels_manager.h"
#include "game/player/hazards/child_trigger.h"

namespace game {
namespace {

/// Turns to a child that comes near, and snaps at it.
class CactusAttack : public ChildTrigger {
  void OnChildEnter(SceneObject& child) override {
    Object().LookAt(Flat(child.Position()) + kUp * Object().Position().y);
    GetComponent<Animator>()->SetBool("IsAttack", true);
  }
  void OnChildExit() override { GetComponent<Animator>()->SetBool("IsAttack", false); }
};

/// A web that a rolling child or a giant tears.
class SpiderWeb : public ChildTrigger {
 public:
  static void Describe(Schema<SpiderWeb>& schema) {
    schema.RequiredFields<&SpiderWeb::webTornEffect>();
    schema.Fields<&SpiderWeb::otherWebs>();
  }

  Ref<ParticleSystem> webTornEffect;
  std::vector<Ref<SceneObject>> otherWebs;  ///< Torn together with it.

 private:
  void OnChildEnter(SceneObject&) override {
    const LevelsManager& hub = LevelsManager::Instance();
    if (!hub.CheckActivePowerUp(PowerUps::Roll, false) && !hub.CheckActivePowerUp(PowerUps::Hulk, false)) return;
    webTornEffect->Play();
    Tear(Object());
    for (const Ref<SceneObject>& web : otherWebs) Tear(*web);
  }

  // A web that has shrunk to nothing must not catch anyone.
  static void Tear(SceneObject& web) {
    tween::Scale(web, 0, 1);
    if (const auto box = web.GetComponent<BoxCollider>()) box->SetEnabled(false);
  }
};

const Registered<CactusAttack, SpiderWeb> registered;

}  // namespace
}  // namespace game
