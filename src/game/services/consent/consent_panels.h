#pragma once

#include "game/core/prelude.h"

namespace game {

class SplashScreen;

/// The game's own terms popup, whose accept button starts the services and the game.
class ConsentPopupEventistener : public Component {
 public:
  static void Describe(Schema<ConsentPopupEventistener>& schema);

  Ref<SceneObject> PluginsObj;
  Ref<SplashScreen> Splash;  ///< The splash beside the popup, if content has one; accepting does not wait for it.

  void OnClickTermsOfServiceButton();
  void OnClickPrivacyPolicyButton();
  void OnClickAcceptTermsButton();
};

/// The game's own question whether to withdraw consent.
class WithdrawConsent : public Component {
 public:
  static void Describe(Schema<WithdrawConsent>& schema);

  Ref<SceneObject> WithdrawPanel;
  Ref<SceneObject> WithdrawConsentButton;

  void Yes();
  void No();
};

}  // namespace game
