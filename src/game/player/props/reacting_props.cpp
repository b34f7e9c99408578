// Scenery that answers a prank. Only content names these.

#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "game/level/level_controller.h"
#include "game/level/levels_manager.h"

namespace game {
namespace {

/// Reacts whenever a task's target is reached.
class ReactingProp : public Component {
 public:
  virtual void React() = 0;

 private:
  void OnEnable() override { WhileEnabled(LevelsManager::TargetReached, &ReactingProp::React); }
};

struct ChangeMaterial : ReactingProp {
  static void Describe(Schema<ChangeMaterial>& schema) { schema.RequiredFields<&ChangeMaterial::materialToChange>(); }

  void React() override { GetComponent<Renderer>()->SetMaterial(materialToChange); }

  Ref<Material> materialToChange;
};

/// Gives way to another object, at the target of one task.
struct ObjectOff : ReactingProp {
  static void Describe(Schema<ObjectOff>& schema) {
    schema.RequiredFields<&ObjectOff::alterObject>();
    schema.Fields<&ObjectOff::taskIndex>();
  }

  void React() override {
    if (taskIndex != LevelsManager::Instance().curLevel->curTaskIndex) return;
    Object().SetActive(false);
    alterObject->SetActive(true);
  }

  int taskIndex = 0;
  Ref<SceneObject> alterObject;
};

struct ScaleObject : ReactingProp {
  static void Describe(Schema<ScaleObject>& schema) {
    schema.RequiredFields<&ScaleObject::targetScale, &ScaleObject::duration>();
  }

  void React() override { tween::Scale(Object(), targetScale, duration); }

  float targetScale = 1;
  float duration = 0;
};

/// Flies off soon after it is first shown, and is gone at the next pick-up.
class FlyObject : public Component {
 public:
  static void Describe(Schema<FlyObject>& schema) { schema.Fields<&FlyObject::force>(); }

  float force = 200;

  void React() { StartRoutine(Fly()); }
  void DisableObject() { Object().SetActive(false); }

 private:
  void OnEnable() override { WhileEnabled(LevelsManager::PlayerCollectEvent, &FlyObject::DisableObject); }
  void OnStart() override { React(); }

  Routine Fly() {
    co_await Seconds(0.3f);
    Object().SetParent(nullptr);
    Rigidbody& body = *GetComponent<Rigidbody>();
    body.isKinematic = false;
    body.AddForce(FromYaw(30) * kRight * force);
  }
};

const Registered<ChangeMaterial, ObjectOff, ScaleObject, FlyObject> registered;

}  // namespace
}  // namespace game
