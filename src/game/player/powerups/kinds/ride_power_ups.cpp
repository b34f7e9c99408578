#include <ranges>

#include "engine/render/effects/particle_system.h"
#include "game/level/levels_manager.h"
#include "game/player/movement/k_third_person_controller.h"
#include "game/player/powerups/power_up.h"
#include "game/player/powerups/power_up_controller.h"

namespace game {
namespace {

/// Lifts the child onto something to ride, and takes it off again.
struct Saddle {
  static void Describe(Schema<Saddle>& schema) {
    schema.RequiredFields<&Saddle::controller, &Saddle::AnimationEvent, &Saddle::playerRigRef>();
    schema.Fields<&Saddle::rigChangeYPos>();
  }

  Ref<kThirdPersonController> controller;
  AnimatorEvent AnimationEvent;
  Ref<Transform> playerRigRef;
  float rigChangeYPos = 0.128f;

  void GetOn(SceneObject& ride, PlayerStates pose) const {
    playerRigRef->SetLocalPosition({0, rigChangeYPos, 0});
    ride.SetActive(true);
    AnimationEvent.Invoke(pose);
  }

  void GetOff(SceneObject& ride) const {
    playerRigRef->SetLocalPosition(Vec3(0));
    controller->StartRun();
    AnimationEvent.Invoke(PlayerStates::ExitGadget);
    ride.SetActive(false);
  }
};

struct Hoverboard : Saddle {
  static void Describe(Schema<Hoverboard>& schema) {
    schema.Extends<Saddle>();
    schema.RequiredFields<&Hoverboard::hoverboard, &Hoverboard::particlesToPlay>();
  }

  Ref<SceneObject> hoverboard;
  std::vector<Ref<ParticleSystem>> particlesToPlay;

  void Mount() const {
    GetOn(*hoverboard, PlayerStates::RideHoverboard);
    for (const Ref<ParticleSystem>& jet : particlesToPlay | std::views::take(2)) jet->Play();
    controller->StartRidingHoverboard();
  }
  void Dismount() const { GetOff(*hoverboard); }
};

struct Unicorn : Saddle {
  static void Describe(Schema<Unicorn>& schema) {
    schema.Extends<Saddle>();
    schema.RequiredFields<&Unicorn::unicorn, &Unicorn::unicornAnim>();
  }

  Ref<SceneObject> unicorn;
  Ref<Animator> unicornAnim;

  void Mount() const {
    GetOn(*unicorn, PlayerStates::RideUnicorn);
    unicornAnim->SetBool("isUnicorn", true);
    controller->StartRidingUnicorn();
  }
  void Dismount() const { GetOff(*unicorn); }
};

/// A ride that lasts as long as its power-up.
template <class Ride>
class RidePowerUp : public PowerUp, public Ride {
 public:
  static void Describe(Schema<RidePowerUp>& schema) {
    schema.template Extends<PowerUp>();
    schema.template Extends<Ride>();
  }

 private:
  void Begin() override { Ride::Mount(); }
  void End() override { Ride::Dismount(); }
};

/// A ride from the wardrobe, for whenever no power-up runs. Dismounting hides it until the costume is put on again.
template <class Ride>
class Gadget : public Component, public Ride {
 public:
  static void Describe(Schema<Gadget>& schema) { schema.template Extends<Ride>(); }

  void Activate() { Ride::Mount(); }

  void Deactivate() {
    Ride::Dismount();
    Object().SetActive(false);
  }

 private:
  void OnEnable() override {
    using Bus = LevelsManager;
    for (Event<>* event : {&Bus::StartLevel, &PowerUpController::PowerUpIsFinished, &Bus::GadgetRevive})
      WhileEnabled(*event, &Gadget::Activate);
    // It gets off before a power-up has set its own pose and pace, which getting off would undo.
    for (Event<>* event :
         {&Bus::LevelCompleted, &PowerUpController::PowerUpIsStarting, &Bus::HulkIntroStart, &Bus::MudFail})
      WhileEnabled(*event, &Gadget::Deactivate);
  }
};

class PowerUpHoverboard : public RidePowerUp<Hoverboard> {
 public:
  PowerUpHoverboard() { rigChangeYPos = 0.6f; }  // The board stands higher than the gadget's.
};
class PowerUpUnicorn : public RidePowerUp<Unicorn> {};
class HoverboardGadget : public Gadget<Hoverboard> {};
class UnicornGadget : public Gadget<Unicorn> {};

const Registered<PowerUpHoverboard, PowerUpUnicorn, HoverboardGadget, UnicornGadget> registered;

}  // namespace
}  // namespace game
