#pragma once

#include "game/progression/rewards/reward_road.h"

namespace game {

class XPChestRewardManager;

/// Slides the trophy road in from above, and out again.
class TR_UIEffects : public Component {
 public:
  void SlideOut(std::function<void()> callback);

 private:
  void OnEnable() override;
};

/// The trophy road's screen.
class TR_UIManager : public GenericSingleton<TR_UIManager> {
 public:
  static void Describe(Schema<TR_UIManager>& schema);

  static inline RunEvent<> PanelClose;

  Ref<Button> closeBtn;
  Ref<RewardRoad> road;
  Ref<TR_UIEffects> effectsHandler;
  Ref<PanelParticles> coinParticle;
  Ref<PanelParticles> gemParticle;
  Ref<XPChestRewardManager> XPChestManager;
  Ref<SceneObject> testBtn;

  void OnClickClaimButton(const std::vector<RewardData>& rewards, const std::function<void()>& callback, Vec3 btnPos);
  void PlayParticleEffect(TR_RewardTypes type, Vec3 startPos);
  void ShowXpPopUp(int indexInEconomy);
  void OnClickAwesomeBtn();
  void OnClickPlus12Btn();

  /// After a chest: opens the next one that has been reached, or else closes the screen.
  void OnChestClosed();
  void OnClickCloseBtn();

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine Open();
  Routine Fill();
  Ref<TR_XPRewardUI> WaitingChest() const;

  RoutineHandle filling_;
};

}  // namespace game
