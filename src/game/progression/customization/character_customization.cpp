/*
 * Dresses a model by switching scene objects on and off, slot by slot. Each change goes through
 * ApplyPartCustomization, and ApplySaved feeds it the choice stored in Userprefs. The Enable calls
 * put on a fixed skin without storing it, so the Disable calls can bring back the saved one.
 */
#include "game/progression/customization/character_customization.h"

#include "engine/render/effects/particle_system.h"
#include "game/core/saved/userprefs.h"

namespace game {
namespace {

const Registered<CharacterCustomization> registered;

constexpr int kPlainSkin = 0;
constexpr int kSpiderSkin = 9;

}  // namespace

void CustomizePart::Describe(Schema<CustomizePart>& schema) {
  using Self = CustomizePart;
  schema.Fields<&Self::partID, &Self::partObj, &Self::additionalItems, &Self::notRequiredItems>();
}

void CustomizePartData::Describe(Schema<CustomizePartData>& schema) {
  schema.Fields<&CustomizePartData::partData>();
  schema.Shorthand<&CustomizePartData::partData>();
}

void CharacterCustomization::Describe(Schema<CharacterCustomization>& schema) {
  schema.Fields<&CharacterCustomization::customApplyEffect, &CharacterCustomization::partsDataList>();
}

// With parts 0, 1 and 2 and variationID 1, the object of part 1 is shown and those of 0 and 2 are
// hidden; an ID that no part has hides them all. Parts are handled in list order, so a later part
// can still switch an object that an earlier part's item lists have set.
void CharacterCustomization::ApplyPartCustomization(CustomTypes slot, int variationID) {
  for (const CustomizePart& part : partsDataList[slot].partData) {
    SetActiveIfSet(part.partObj, part.partID == variationID);
    if (part.partID != variationID) continue;
    for (const Ref<SceneObject>& item : part.additionalItems) item->SetActive(true);
    for (const Ref<SceneObject>& item : part.notRequiredItems) item->SetActive(false);
  }
}

void CharacterCustomization::ApplySaved(CustomTypes slot) {
  ApplyPartCustomization(slot, Userprefs::Instance().GetCustomLastSelected(slot));
}

void CharacterCustomization::ApplyCustomizationOnStart() {
  for (const CustomTypes slot : EnumValues<CustomTypes>()) ApplySaved(slot);
}

void CharacterCustomization::EnableDefaultOnRoll() { ApplyPartCustomization(CustomTypes::Skins, kPlainSkin); }
void CharacterCustomization::DisableDefaultOnRoll() { ApplySaved(CustomTypes::Skins); }
void CharacterCustomization::EnableSpider() { ApplyPartCustomization(CustomTypes::Skins, kSpiderSkin); }
void CharacterCustomization::DisableSpider() { ApplySaved(CustomTypes::Skins); }

}  // namespace game
