#pragma once

#include "game/core/prelude.h"
#include "game/level/definition/level_types.h"

namespace game {

enum class NPCBones { Main, HandL, HandR, Face, Spine1, Spine2, Head, LeftFoot, RightFoot };

/// Objects by the bone that they are, or that they go on.
using NPCBoneTable = std::map<NPCBones, Ref<SceneObject>>;

/// Where a cut-scene character can carry props.
class NpcCustomization : public Component {
 public:
  static void Describe(Schema<NpcCustomization>& schema);

  NPCType typeOfNPC{};
  NPCBoneTable npcBoyBones;

  /// Empty if it has no such bone.
  Ref<SceneObject> GetBoyBoneReference(NPCBones boneName) const;
};

/// Hands a level's props to its cut-scene characters once those are made.
class InsideNPCReference : public Component {
 public:
  struct NPCBoneReferences {
    static void Describe(Schema<NPCBoneReferences>& schema);

    NPCType type{};
    NPCBoneTable npcBonesArray;
  };

  static void Describe(Schema<InsideNPCReference>& schema);

  std::vector<NPCBoneReferences> npcBones;

  void ObjectAssignmentToBones();

 private:
  void OnEnable() override;
};

/// Small jobs on objects.
struct UtilityClass {
  /// Puts it exactly on its parent, if it exists.
  static void ResetTransformLocal(Ref<Transform> transform);
};

}  // namespace game
