#pragma once

#include "game/core/generic_singleton.h"
#include "game/core/prelude.h"

namespace game {

/// The offer of freedom from ads.
class RemoveAdsManager : public GenericSingleton<RemoveAdsManager> {
 public:
  static void Describe(Schema<RemoveAdsManager>& schema);

  Ref<SceneObject> noAdsPanel;

  /// The fail screen has opened the panel, and retries the level when it is closed.
  bool isAutoOpen = false;

  void EnableDisableNoAdsPanel(bool status);
  void OnClickClose();
};

}  // namespace game
