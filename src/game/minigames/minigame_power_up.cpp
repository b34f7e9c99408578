#include "game/minigames/minigame_power_up.h"

namespace game::OmraTeam::Minigames {
namespace {

const Registered<MiniGamePowerUp> registered;

}  // namespace

void ShrinkAway(SceneObject& pickup) {
  Tween::KillAll(Ref<Transform>(&pickup));
  tween::Scale(Ref<Transform>(&pickup), 0, 0.5f).OnComplete([object = Ref(&pickup)] {
    if (object) object->SetActive(false);
  });
}

}  // namespace game::OmraTeam::Minigames
