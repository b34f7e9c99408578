#pragma once

#include "engine/ui/visuals/label.h"
#include "engine/ui/visuals/picture.h"
#include "game/core/prelude.h"
#include "game/services/crosspromotion/cross_promotion_ad.h"

namespace game {

/// Counts seconds down in real time, with a number and a draining bar.
class CPAdTimer : public Component {
 public:
  static void Describe(Schema<CPAdTimer>& schema);

  Ref<Picture> timerBar;
  Ref<Label> timerLbl;
  float totalTime = 0;
  float timeRemaining = 0;
  bool timerIsRunning = false;

  void Init(float time);
  void Draw();

 private:
  void OnFrame(float) override;
  void OnDisable() override;
};

/// The promotion that covers the screen: the store button comes after 5 seconds, the close button 3 seconds later.
class CrossPromotionPanel : public Component {
 public:
  static void Describe(Schema<CrossPromotionPanel>& schema);

  Ref<Picture> iconImg;
  Ref<Picture> promoImg;
  Ref<Label> gameTitleLbl;
  Ref<Label> descriptionLbl;
  Ref<SceneObject> bottomPanel;
  Ref<CPAdTimer> adTimer;
  Ref<SceneObject> crossBtn;
  CPCard cpAd;
  std::function<void()> adClosedCallback;
  std::function<void()> adClickedCallback;

  bool SetCrossPromotionAd(const CPCard& ad);
  void DisplayAd(std::function<void()> closedCallback, std::function<void()> clickedCallback);
  void StopTimerRoutine();
  void OnClickDownloadNow_Btn();
  void OnClickClose_Btn();

 private:
  Routine Display();

  RoutineHandle display_;
};

/// A promoted game's icon on a menu's placeholder.
class CrossPromotionPanelSmall : public Component {
 public:
  static void Describe(Schema<CrossPromotionPanelSmall>& schema);

  Ref<SceneObject> parentContainer;
  Ref<Picture> iconImg;
  CPCard cpAd;
  std::function<void()> adClickedCallback;

  bool SetCrossPromotionAd(const CPCard& ad);
  void DisplayAd(std::function<void()> clickedCallback);
  void OnClickDownloadNow_Btn();
};

enum class CPPlace { Overall, Level };

/// Tells the manager, which outlives the scene, where the small card of a kind goes.
class CrossPromotionPlaceholder : public Component {
 public:
  static void Describe(Schema<CrossPromotionPlaceholder>& schema);

  CPPlace place = CPPlace::Overall;
  Ref<SceneObject> placeholder;  ///< It carries a CrossPromotionPanelSmall.

 private:
  void OnEnable() override;
};

/// Opens a card's store page, with the referrer of its slot, if its link is one that may be opened.
void OpenStoreLink(const CrossPromotionAdGeneric& card);

}  // namespace game
