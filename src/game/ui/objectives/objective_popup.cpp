/*
 * Types a task out bit by bit, then invites a tap that runs the callback given to Open. Open
 * starts the text tween, whose end leads to InviteTap, and FadeObjects or another caller ends it
 * all through Continue. isTyping_ ties the typing sound to the tween.
 */
#include "game/ui/objectives/objective_popup.h"

#include "engine/ui/drawing.h"
#include "game/level/level_controller.h"
#include "game/level/levels_manager.h"
#include "game/ui/panel_support.h"

namespace game {
namespace {

constexpr float kThumbnailSize = 253.2f;

const Registered<ObjectivePopup> registered;

}  // namespace

void ObjectivePopup::Describe(Schema<ObjectivePopup>& schema) {
  using Self = ObjectivePopup;
  schema.RequiredFields<&Self::taskDescription, &Self::objectiveThumbnail, &Self::itemIcon, &Self::tapToContinue,
                        &Self::tapText, &Self::objectiveSkipBtn>();
  schema.Fields<&Self::typeSpeed, &Self::typingDelay>();
  schema.Operations<&Self::OnClickTextSkip, &Self::FadeObjects>();
}

void ObjectivePopup::Open(const std::string& description, Ref<AnimatorGraph> animatedThumbnail,
                          std::function<void()> callBack) {
  callBack_ = std::move(callBack);
  // Stays off until InviteTap has finished, so a tap during the typing does not start the level.
  tapToContinue->interactable = false;
  Show(tapToContinue);
  Hide(tapText);
  tapText->SetLocalScale(0);
  ShowTask(animatedThumbnail);
  Object().SetActive(true);

  taskDescription->text.clear();
  textTween_ = tween::Text(taskDescription, description, TypingSeconds(description, typeSpeed))
                   .WithEase(Ease::Linear)
                   .Delay(typingDelay)
                   .OnStart([this] {
                     Show(objectiveSkipBtn);
                     // Set before TypingSound starts, for its loop tests the flag first and would
                     // end at once.
                     isTyping_ = true;
                     StartRoutine(TypingSound());
                   })
                   .OnComplete([this] {
                     Hide(objectiveSkipBtn);
                     isTyping_ = false;
                     // The tap is accepted about 0.9 seconds after the last letter: 0.4 of waiting
                     // here and 0.5 of growing in InviteTap.
                     CallLater<&ObjectivePopup::InviteTap>(0.4f);
                   });
}

void ObjectivePopup::PaintAheadOfOpening() {
  ShowItem();
  PaintAhead(Object());
}

void ObjectivePopup::ShowItem() {
  const Throwables& task = LevelsManager::Instance().curLevel->CurTaskObj();
  // An object type without an icon leaves the sprite as it was.
  if (const std::string icon = "Icons/" + EnumName(task.objectType); Content::Exists(icon)) {
    itemIcon->sprite = Sprite::Named(icon);
  }
}

void ObjectivePopup::ShowTask(Ref<AnimatorGraph> animatedThumbnail) {
  ShowItem();
  const Throwables& task = LevelsManager::Instance().curLevel->CurTaskObj();
  // The task must ask for the animation and the caller must supply it; otherwise the thumbnail is
  // left alone.
  if (task.showAnimatedObjective && animatedThumbnail) {
    objectiveThumbnail->SetGraph(animatedThumbnail);
    Rect::Of(objectiveThumbnail->Object()).SetSize(Vec2(kThumbnailSize));
  }
}

Routine ObjectivePopup::TypingSound() {
  while (isTyping_) {
    PlayEffectSound(SoundNames::Typing);
    co_await Seconds(0.1f);
  }
}

void ObjectivePopup::InviteTap() {
  Show(tapText);
  tween::Scale(tapText, 1, 0.5f).WithEase(Ease::OutBack).OnComplete([this] { tapToContinue->interactable = true; });
}

void ObjectivePopup::OnClickTextSkip() {
  Hide(objectiveSkipBtn);
  textTween_.Complete();
}

void ObjectivePopup::FadeObjects() {
  Continue();
  PlayEffectSound(SoundNames::ButtonClick);
  Hide(tapToContinue);
}

// Hidden rather than switched off, which the end of the typing would undo.
void ObjectivePopup::Hold() { Hide(tapToContinue); }

void ObjectivePopup::Continue() {
  textTween_.Kill();
  // The callback is taken out before it runs, so a second Continue, even one made from within it,
  // finds nothing to call.
  if (const auto callBack = std::exchange(callBack_, nullptr)) callBack();
  Object().SetActive(false);
}

}  // namespace game
