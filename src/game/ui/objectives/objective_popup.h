#pragma once

#include "engine/animation/animator.h"
#include "game/ui/widgets.h"

namespace game {

/// What both objective popups do: type the task out, and then wait for a tap.
class ObjectivePopup : public Component {
 public:
  static void Describe(Schema<ObjectivePopup>& schema);

  Ref<Label> taskDescription;
  Ref<Animator> objectiveThumbnail;
  Ref<Picture> itemIcon;
  Ref<Button> tapToContinue;
  Ref<SceneObject> tapText;
  Ref<Button> objectiveSkipBtn;
  float typeSpeed = 20;   ///< Characters a second.
  float typingDelay = 0;  ///< Seconds from the opening.

  void Open(const std::string& description, Ref<AnimatorGraph> animatedThumbnail, std::function<void()> callBack);

  /// Shows the current task's item and paints every picture at its size, so that the popup opens without painting.
  void PaintAheadOfOpening();
  void OnClickTextSkip();

  /// For the tap that goes on.
  void FadeObjects();

  /// Takes that tap away, when something else is going to call Continue.
  void Hold();

  /// Starts the level, once, and closes.
  void Continue();

 private:
  void ShowTask(Ref<AnimatorGraph> animatedThumbnail);
  void ShowItem();
  Routine TypingSound();
  void InviteTap();

  std::function<void()> callBack_;
  Tween textTween_;
  bool isTyping_ = false;
};

}  // namespace game
