#pragma once

#include "game/core/generic_singleton.h"
#include "game/core/prelude.h"
#include "game/core/screens/screen_cover.h"

namespace game {

/// What the menus of the gameplay scene share: the fade, the moves of the wallet, and the panels that several open.
class SharedMenuManager : public GenericSingleton<SharedMenuManager>, public ScreenCover {
 public:
  static void Describe(Schema<SharedMenuManager>& schema);

  static inline RunEvent<> LoadScreenClosed;

  SharedMenuManager() : ScreenCover(*this, LoadScreenClosed, 2) {}

  Ref<Picture> loadingBg;
  Ref<SceneObject> noAdsBannerOffer;
  Ref<SceneObject> trophyRoadPanel;
  Ref<SceneObject> abilityPanel;
  Ref<SceneObject> questsPanel;

  /// Fades to black in `seconds`, holds for one more, calls `callback` if there is one, and fades back.
  void FadeOutScreen(std::function<void()> callback, float seconds);

  void LoadingScreen(bool isBlocking);

  void CashUpdate();
  void AnimateEconomyAway();
  void AnimateEconomyBack();

  bool IsTrophyRoadComplete() const;

 private:
  void OnEnable() override;
  void OnStart() override;
};

}  // namespace game
