#pragma once

#include "game/core/prelude.h"
#include "game/progression/progression_types.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// One variation of a slot on a model.
struct CustomizePart {
  static void Describe(Schema<CustomizePart>& schema);

  int partID = 0;
  Ref<SceneObject> partObj;
  std::vector<Ref<SceneObject>> additionalItems;   ///< Shown with it.
  std::vector<Ref<SceneObject>> notRequiredItems;  ///< Hidden by it, like hair under a hat.
};

struct CustomizePartData {
  static void Describe(Schema<CustomizePartData>& schema);

  std::vector<CustomizePart> partData;
};

/// Dresses a model of the child: it shows one variation in each slot.
class CharacterCustomization : public Component {
 public:
  static void Describe(Schema<CharacterCustomization>& schema);

  Ref<ParticleSystem> customApplyEffect;
  std::map<CustomTypes, CustomizePartData> partsDataList;

  void ApplyPartCustomization(CustomTypes slot, int variationID);

  /// Puts on what is saved, in every slot.
  void ApplyCustomizationOnStart();

  void EnableDefaultOnRoll();
  void DisableDefaultOnRoll();
  void EnableSpider();
  void DisableSpider();

 private:
  void ApplySaved(CustomTypes slot);
};

}  // namespace game
