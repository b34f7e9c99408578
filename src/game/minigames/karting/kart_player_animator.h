#pragma once

#include "game/core/prelude.h"

namespace engine {
class Animator;
}

namespace game::OmraTeam::Minigames::Karting {

/// Leans the driver into each turn that the player asks for.
class KartPlayerAnimator : public Component {
 public:
  static void Describe(Schema<KartPlayerAnimator>& schema);

  Ref<Animator> PlayerAnimator;
  std::string LeftParam = "Left";
  std::string RightParam = "Right";

 private:
  void OnStart() override;
  void OnFrame(float dt) override;

  // The animator knows its parameters by name.
  std::string m_leftTurn;
  std::string m_rightTurn;
};

}  // namespace game::OmraTeam::Minigames::Karting
