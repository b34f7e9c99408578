/*
 * Hangs a level's props on the bones of its characters. When TimeLineObjectsLoaded is raised, each
 * entry looks up its character by type in the current level's npcList, and its props become
 * children of the matching bones. The lookup is done once per event, so the characters have to be
 * in that list by then.
 */
#include "game/ai/npc_customization.h"

#include "game/level/level_controller.h"
#include "game/level/levels_manager.h"

namespace game {
namespace {

const Registered<NpcCustomization, InsideNPCReference> registered;

Ref<NpcCustomization> FindCharacter(NPCType type) {
  for (const Ref<SceneObject>& npc : LevelsManager::Instance().curLevel->npcList) {
    // Objects in the list without this component are passed over. If two characters share a type,
    // the first in the list gets the props.
    const auto character = npc->GetComponent<NpcCustomization>();
    if (character && character->typeOfNPC == type) return character;
  }
  return nullptr;
}

}  // namespace

void NpcCustomization::Describe(Schema<NpcCustomization>& schema) {
  schema.RequiredFields<&NpcCustomization::typeOfNPC, &NpcCustomization::npcBoyBones>();
}

Ref<SceneObject> NpcCustomization::GetBoyBoneReference(NPCBones boneName) const {
  // Looking up with find leaves the table as it is, where the index operator would add an empty
  // entry for a missing bone.
  const auto bone = npcBoyBones.find(boneName);
  return bone == npcBoyBones.end() ? nullptr : bone->second;
}

void InsideNPCReference::NPCBoneReferences::Describe(Schema<NPCBoneReferences>& schema) {
  schema.RequiredFields<&NPCBoneReferences::type, &NPCBoneReferences::npcBonesArray>();
}

void InsideNPCReference::Describe(Schema<InsideNPCReference>& schema) {
  schema.Fields<&InsideNPCReference::npcBones>();
  schema.Shorthand<&InsideNPCReference::npcBones>();
}

void InsideNPCReference::OnEnable() {
  WhileEnabled(LevelsManager::TimeLineObjectsLoaded, &InsideNPCReference::ObjectAssignmentToBones);
}

void InsideNPCReference::ObjectAssignmentToBones() {
  for (const NPCBoneReferences& entry : npcBones) {
    const Ref<NpcCustomization> character = FindCharacter(entry.type);
    // An entry for a character that this level lacks is skipped, and its props keep their parent
    // and pose.
    if (!character) continue;
    for (const auto& [bone, prop] : entry.npcBonesArray) {
      prop->SetParent(*character->GetBoyBoneReference(bone));
      // Local values are measured from the parent, so this has to follow SetParent for the prop to
      // land on the bone.
      UtilityClass::ResetTransformLocal(prop);
    }
  }
}

void UtilityClass::ResetTransformLocal(Ref<Transform> transform) {
  if (!transform) return;
  transform->SetLocalScale(1);
  transform->SetLocalPosition(Vec3(0));
  transform->SetLocalRotation({});
}

}  // namespace game
