#pragma once

#include "game/level/definition/level_types.h"
#include "game/ui/widgets.h"

namespace game {

/// A slot that shows one objective, and ticks it off.
class ObjectiveUI : public Component {
 public:
  static void Describe(Schema<ObjectiveUI>& schema);

  ObjectType iconType{};
  Ref<Picture> itemIcon;
  Ref<Picture> container;
  Ref<SceneObject> completeObj;
  Ref<PanelParticles> effect;
  Ref<Sprite> normalBg;
  Ref<Sprite> curBg;

  void Init();
  void Init(Ref<Sprite> sprite);
  void InitCharacter(NPCType type);
  void SetCurrentObjective();
  void CompleteObjective();
  void Alert();
};

/// An icon that flies into an objective's slot.
class ObjectiveItem : public Component {
 public:
  static void Describe(Schema<ObjectiveItem>& schema);

  Ref<Transform> icon;
  Ref<PanelParticles> particle;

  void FlyIcon(Ref<ObjectiveUI> target);
};

}  // namespace game
