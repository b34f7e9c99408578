/*
 * Holds the wardrobe's items per slot and ties together the flags on the items, the saved choices
 * in Userprefs and the look of the character. LoadGameData copies the saved state into the flags
 * and dresses the character; SaveBoughtStatus and SaveLastSelected carry new choices the other
 * way. The Gadgets slot also moves the character and starts effects.
 */
#include "game/progression/customization/customization_data.h"

#include "engine/animation/animator.h"
#include "engine/render/canvas/sprite.h"
#include "engine/render/effects/particle_system.h"
#include "game/core/saved/userprefs.h"
#include "game/core/sound/sound_manager.h"
#include "game/progression/customization/character_customization.h"

namespace game {
namespace {

// Variations of the Gadgets slot; in other slots the same numbers stand for other items.
constexpr int kBoard = 1;
constexpr int kUnicorn = 2;

// The order in which the slots are loaded, and in which their defaults are given.
constexpr CustomTypes kLoadOrder[] = {CustomTypes::Earring,     CustomTypes::Hat,     CustomTypes::Glasses,
                                      CustomTypes::Band,        CustomTypes::HairPin, CustomTypes::Gadgets,
                                      CustomTypes::Accessories, CustomTypes::Skins};
// Differs from kLoadOrder only in the last two slots.
constexpr CustomTypes kDefaultsOrder[] = {CustomTypes::Earring, CustomTypes::Hat,        CustomTypes::Glasses,
                                          CustomTypes::Band,    CustomTypes::HairPin,    CustomTypes::Gadgets,
                                          CustomTypes::Skins,   CustomTypes::Accessories};

}  // namespace

void ItemVariations::Describe(Schema<ItemVariations>& schema) {
  using Self = ItemVariations;
  schema.Fields<&Self::name, &Self::type, &Self::variationID, &Self::icon, &Self::cashValue>();
}

void ItemData::Describe(Schema<ItemData>& schema) {
  schema.Fields<&ItemData::itemVariations>();
  schema.Shorthand<&ItemData::itemVariations>();
}

void CustomizationData::Describe(Schema<CustomizationData>& schema) {
  using Self = CustomizationData;
  schema.Fields<&Self::customize, &Self::customizeParticle, &Self::flameParticle, &Self::otherFlameParticle,
                &Self::earringData, &Self::hatData, &Self::glassesData, &Self::bandData, &Self::hairPinData,
                &Self::gadgetsData, &Self::skinsData, &Self::accessoriesData, &Self::unicornAnim,
                &Self::customizationCamera, &Self::rigChangeYPos, &Self::rigChangeZPos, &Self::character,
                &Self::characterAnim, &Self::UnicornPos>();
}

void CustomizationData::OnCreate() {
  // Must be read before LoadGameData or RideGadget moves the character, as this is where variation
  // 0 of Gadgets puts it back.
  if (character) homePosition_ = character->LocalPosition();
}

// Returns the slot's own data, not a copy, so callers change the flags in place. There is no
// default case, so a compiler that checks switches can point out a new slot; a value outside the
// enum ends in the throw.
ItemData& CustomizationData::DataOf(CustomTypes type) {
  switch (type) {
    case CustomTypes::Earring:
      return earringData;
    case CustomTypes::Hat:
      return hatData;
    case CustomTypes::Glasses:
      return glassesData;
    case CustomTypes::Band:
      return bandData;
    case CustomTypes::HairPin:
      return hairPinData;
    case CustomTypes::Gadgets:
      return gadgetsData;
    case CustomTypes::Accessories:
      return accessoriesData;
    case CustomTypes::Skins:
      return skinsData;
  }
  throw std::out_of_range(fmt::format("no slot {}", static_cast<int>(type)));
}

void CustomizationData::SetDefaults() {
  // Variation 0 of each slot becomes owned; which variation is selected is left alone.
  for (const CustomTypes type : kDefaultsOrder) SaveBoughtStatus(type, 0);
}

void CustomizationData::LoadGameData() {
  const Userprefs& prefs = Userprefs::Instance();
  for (const CustomTypes type : kLoadOrder) {
    for (ItemVariations& entry : DataOf(type).itemVariations) {
      entry.isBought = prefs.GetCustomBought(type, entry.variationID);
      entry.isLastSelected = prefs.GetCustomLastSelected(type) == entry.variationID;
      // A saved choice that is not owned is not put on.
      if (!entry.isBought || !entry.isLastSelected) continue;
      customize->ApplyPartCustomization(type, entry.variationID);
      if (type != CustomTypes::Gadgets) continue;
      if (entry.variationID == kUnicorn) {
        characterAnim->SetInt("animId", 6);
        // The unicorn takes a world position from a scene object, while the board below uses an
        // offset local to the character's parent.
        character->SetPosition(UnicornPos->Position());
      } else if (entry.variationID == kBoard) {
        characterAnim->SetInt("animId", 5);
        character->SetLocalPosition({0, rigChangeYPos, rigChangeZPos});
        flameParticle->Play();
        otherFlameParticle->Play();
      }
    }
  }
}

void CustomizationData::SaveBoughtStatus(CustomTypes type, int variationID) {
  for (ItemVariations& entry : DataOf(type).itemVariations) {
    // Only an ID that is in the slot's list is stored as bought; an unknown one marks nothing.
    if (entry.variationID != variationID) continue;
    entry.isBought = true;
    Userprefs::Instance().SetCustomBought(type, variationID, true);
  }
  Userprefs::SavePrefs();
}

void CustomizationData::SaveLastSelected(CustomTypes type, int variationID) {
  Userprefs& prefs = Userprefs::Instance();
  std::vector<ItemVariations>& entries = DataOf(type).itemVariations;
  const int previous = prefs.GetCustomLastSelected(type);
  if (previous >= 0 && previous < static_cast<int>(entries.size())) entries[previous].isLastSelected = false;
  for (ItemVariations& entry : entries) {
    if (entry.variationID != variationID) continue;
    entry.isLastSelected = true;
    prefs.SetCustomLastSelected(type, variationID);
  }
  for (const ItemVariations& entry : entries) {
    // The choice is stored even for an item that is not bought, but only an owned one is put on
    // here.
    if (!entry.isLastSelected || !entry.isBought) continue;
    customize->ApplyPartCustomization(type, entry.variationID);
    // Variation 0 is put on without particles or sound, and gadgets leave their effects to
    // RideGadget.
    if (type == CustomTypes::Gadgets || entry.variationID == 0) continue;
    customizeParticle->Play();
    Cheer();
  }
  if (type == CustomTypes::Gadgets) RideGadget(variationID);
  Userprefs::SavePrefs();
}

// Handles the IDs 2, 1 and 0; any other leaves the character where it stands.
void CustomizationData::RideGadget(int variationID) {
  if (variationID == kUnicorn) {
    unicornAnim->SetBool("isUnicorn", true);
    Cheer();
    character->SetPosition(UnicornPos->Position());
  } else if (variationID == kBoard) {
    flameParticle->Play();
    otherFlameParticle->Play();
    Cheer();
    character->SetLocalPosition({0, rigChangeYPos, rigChangeZPos});
  } else if (variationID == 0) {
    character->SetLocalPosition(homePosition_);
  }
}

void CustomizationData::Cheer() {
  SoundManager& sound = SoundManager::Instance();
  // If an effect is still playing, the cheer is skipped rather than started on top of it.
  if (!sound.soundEffect->IsPlaying()) sound.PlaySoundEffect(SoundNames::Happy);
}

}  // namespace game
