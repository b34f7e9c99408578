#pragma once

#include "engine/animation/animator_graph.h"
#include "game/core/generic_singleton.h"
#include "game/ui/widgets.h"

namespace game {

class ObjectivePopup;

/// The plain popup that tells the level's task.
class LevelObjective : public GenericSingleton<LevelObjective> {
 public:
  static void Describe(Schema<LevelObjective>& schema);

  Ref<ObjectivePopup> objectivePanel;
  Ref<Picture> backdrop;
  Ref<Picture> textContainer;
  Ref<Picture> popupBG;
  Ref<Label> title;

  /// `callBack` runs when the player taps to go on. `animatedThumbnail` may be empty.
  void ShowObjectives(const std::string& description, Ref<AnimatorGraph> animatedThumbnail,
                      std::function<void()> callBack);
};

}  // namespace game
