#pragma once

#include "engine/ui/controls/scroll_view.h"
#include "game/ui/widgets.h"

namespace game {

/// One level of a chapter's grid.
class LevelButton : public Component {
 public:
  static void Describe(Schema<LevelButton>& schema);

  Ref<Transform> firstChild;
  Ref<SceneObject> Completed;
  Ref<SceneObject> Current;
  Ref<SceneObject> Bonus;
  Ref<SceneObject> Locked;
  Ref<Label> levelCount;

  void SetLevelBtn(int chapNo, int levelNo, bool bonus);
  void StartLevel();
  void IAdCloseCallBack();
  void SetInView(bool isInView) { tween::Scale(firstChild, isInView ? 1.0f : 0.0f, 0.15f); }

 private:
  void Report(std::string_view what) const;

  int chapter_ = 0;
  int level_ = 1;
};

/// The grid's scroll view.
class LevelsPanel : public Component {
 public:
  static void Describe(Schema<LevelsPanel>& schema) { schema.Operations<&LevelsPanel::SetGridPos>(); }

  /// Scrolls to the row of the current level.
  void SetGridPos();
};

/// Saves the level as the one to play, and starts it without the menu.
void StartChosenLevel(int chapter, int level);

}  // namespace game
