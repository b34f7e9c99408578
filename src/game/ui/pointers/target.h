#pragma once

#include "engine/render/canvas/sprite.h"
#include "game/core/prelude.h"

namespace game {

class Indicator;

/// Something in the world that the player has to find, and that gets a marker on the screen.
class Target : public Component {
 public:
  static void Describe(Schema<Target>& schema);

  Color targetColor = kWhite;
  bool needBoxIndicator = false;
  bool needArrowIndicator = true;
  bool needPointIndicator = false;
  bool needDistanceText = false;
  std::string titleText;
  Ref<Sprite> icon;  ///< Shown in its marker, in place of the marker's own picture.

  Ref<Indicator> indicator;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
