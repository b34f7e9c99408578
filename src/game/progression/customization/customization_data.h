#pragma once

#include "game/core/prelude.h"
#include "game/progression/progression_types.h"

namespace engine {
class Animator;
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace game {

class CharacterCustomization;

/// One item of the wardrobe.
struct ItemVariations {
  static void Describe(Schema<ItemVariations>& schema);

  std::string name;
  CustomTypes type{};
  int variationID = 0;  ///< Also its place in its slot's list.
  Ref<Sprite> icon;
  int cashValue = 0;
  bool isBought = false;  ///< Copies of the saved facts, refreshed as the scene opens.
  bool isLastSelected = false;
};

struct ItemData {
  static void Describe(Schema<ItemData>& schema);

  std::vector<ItemVariations> itemVariations;
};

/// What can be worn in each slot, its price, and the rules for owning and choosing it. The scene's manager builds on
/// it.
class CustomizationData : public Component {
 public:
  static void Describe(Schema<CustomizationData>& schema);

  Ref<CharacterCustomization> customize;
  Ref<ParticleSystem> customizeParticle;  ///< For an item other than the default, in the ordinary slots.
  Ref<ParticleSystem> flameParticle;      ///< The board's jets.
  Ref<ParticleSystem> otherFlameParticle;
  ItemData earringData, hatData, glassesData, bandData, hairPinData, gadgetsData, skinsData, accessoriesData;
  Ref<Animator> unicornAnim;
  Ref<SceneObject> customizationCamera;
  float rigChangeYPos = 35.4f;  ///< Where the character stands on the board, in its parent.
  float rigChangeZPos = 48.7f;

  // The scene's anchors, which the gadgets move the character between.
  Ref<Transform> character;
  Ref<Animator> characterAnim;
  Ref<Transform> UnicornPos;

  ItemData& DataOf(CustomTypes type);
  ItemVariations& EntryOf(CustomTypes type, int variationID) { return DataOf(type).itemVariations.at(variationID); }

  void SetDefaults();
  void LoadGameData();
  void SaveBoughtStatus(CustomTypes type, int variationID);
  void SaveLastSelected(CustomTypes type, int variationID);

 protected:
  void OnCreate() override;

 private:
  void RideGadget(int variationID);
  void Cheer();

  Vec3 homePosition_{0};  ///< Where the character stands without a ride.
};

}  // namespace game
