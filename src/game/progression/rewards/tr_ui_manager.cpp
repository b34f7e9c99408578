/*
 * Runs the trophy road panel from sliding in to sliding out. Opening builds the road if needed,
 * fills it to the saved trophies and then celebrates the first reached chest that is unclaimed.
 * When a chest is closed the next one follows, and when none is left the panel closes itself. The
 * running fill or celebration is kept in filling_, so that closing or adding trophies can stop it.
 */
#include "game/progression/rewards/tr_ui_manager.h"

#include "game/core/saved/counts.h"
#include "game/core/saved/userprefs.h"
#include "game/progression/chests/xp_chest_reward_manager.h"
#include "game/ui/panel_support.h"

namespace game {
namespace {

constexpr float kAway = 2500;
constexpr float kFillDelay = 2;

const Registered<TR_UIManager, TR_UIEffects> registered;

}  // namespace

void TR_UIEffects::OnEnable() {
  const Ref<Rect> rect = Rect::Of(Object());
  tween::MoveAnchored(rect, Vec2(0), 0.5f).From(Vec2(0, kAway)).WithEase(Ease::OutBack);
}

void TR_UIEffects::SlideOut(std::function<void()> callback) {
  const Ref<Rect> rect = Rect::Of(Object());
  // Ends an entrance that is still running, which would otherwise move the same rect.
  Tween::KillAll(rect);
  tween::MoveAnchored(rect, Vec2(0, kAway), 0.25f).WithEase(Ease::InBack).OnComplete(std::move(callback));
}

void TR_UIManager::Describe(Schema<TR_UIManager>& schema) {
  using Self = TR_UIManager;
  schema.Extends<GenericSingleton>();
  schema.RequiredFields<&Self::closeBtn, &Self::road, &Self::effectsHandler, &Self::coinParticle, &Self::gemParticle,
                        &Self::XPChestManager, &Self::testBtn>();
  schema.Operations<&Self::OnClickCloseBtn, &Self::OnClickAwesomeBtn, &Self::OnClickPlus12Btn>();
}

void TR_UIManager::OnEnable() {
  // The wallet stays hidden until a flight of coins or gems shows it, and OnDisable brings it
  // back.
  ShowWallet(false);
  SetShown(Userprefs::Instance().isTest, testBtn);
  StartRoutine(Open());
}

void TR_UIManager::OnDisable() {
  ShowWallet(true);
  Hide(coinParticle, gemParticle);
}

Routine TR_UIManager::Open() {
  co_await NextFrame();
  // Has to be read before Build, which fills the slots.
  const bool isFirstTime = road->Slots().empty();
  road->Build(TrophyRoadEconomy::TrophyRoad(),
              [](TR_RewardTypes type) { return TRRewardManager::Instance().DefinitionOf(type); });
  filling_ = StartRoutine(Fill());
  road->ScrollToCurrent(isFirstTime ? 1.5f : 0);
}

Routine TR_UIManager::Fill() {
  road->Fill(Userprefs::GetTrophies(), kFillDelay);
  // The 0.25 matches the slide in RewardRoad::Fill, so a chest waits 2.25 seconds, until the last
  // bar has stopped.
  co_await Seconds(kFillDelay + 0.25f);
  if (const Ref<TR_XPRewardUI> chest = WaitingChest()) co_await chest->Celebrate();
}

Ref<TR_XPRewardUI> TR_UIManager::WaitingChest() const {
  for (const Ref<TR_RewardUI>& slot : road->Slots()) {
    // Slots are searched in road order. The claimable state is set by RewardRoad::Fill, so this
    // finds nothing new before that has run.
    const Ref<TR_XPRewardUI> chest = slot->GetComponent<TR_XPRewardUI>();
    if (chest && chest->GetClaimableStatus()) return chest;
  }
  return nullptr;
}

void TR_UIManager::OnClickClaimButton(const std::vector<RewardData>& rewards, const std::function<void()>& callback,
                                      Vec3 btnPos) {
  for (const RewardData reward : rewards) {
    // The callback runs once for each reward, not once for the list.
    PayReward(reward, TRRewardManager::Instance().GetCount(reward), callback);
    PlayParticleEffect(reward.rewardType, btnPos);
  }
}

void TR_UIManager::PlayParticleEffect(TR_RewardTypes type, Vec3 startPos) {
  if (!IsCurrency(type)) return PlayEffectSound(SoundNames::Sparkle);
  const Ref<PanelParticles> flight = type == TR_RewardTypes::Gems ? gemParticle : coinParticle;
  FlyToWallet(type, flight);
  Rect::Of(flight->Object()).SetScreenPosition(Vec2(startPos));
}

void TR_UIManager::ShowXpPopUp(int indexInEconomy) {
  // Recorded before the chest is shown, so the claim does not depend on how the popup is closed.
  Userprefs::Instance().SetTRRewardStatus(indexInEconomy, TR_RewardTypes::XP);
  XPChestManager->Init(TRRewardManager::Instance().GetTR_XPLevelItems(indexInEconomy), indexInEconomy);
  Show(XPChestManager);
}

void TR_UIManager::OnClickAwesomeBtn() { Hide(XPChestManager); }

void TR_UIManager::OnChestClosed() {
  const Ref<TR_XPRewardUI> next = WaitingChest();
  if (!next) return OnClickCloseBtn();
  filling_ = StartRoutine(next->Celebrate());
}

void TR_UIManager::OnClickPlus12Btn() {
  Userprefs::SaveTrophies(AddCounts(Userprefs::GetTrophies(), 12));
  // Stops a fill that may still be waiting, so that two of them cannot celebrate the same chest.
  filling_.Stop();
  filling_ = StartRoutine(Fill());
}

void TR_UIManager::OnClickCloseBtn() {
  PlayEffectSound(SoundNames::UIClick);
  ReportEvent("TrophyRoad:Cross:Clicked");
  // Stays off during the slide, so a second click cannot count the slots and close again.
  closeBtn->interactable = false;
  filling_.Stop();
  *TR_RewardUI::ClaimableCount = 0;
  // Adds one for each slot left claimable, to a count that starts from 0 at every closing.
  for (const Ref<TR_RewardUI>& slot : road->Slots()) slot->CheckIfClaimable();
  effectsHandler->SlideOut([this] {
    PanelClose.Raise();
    closeBtn->interactable = true;
    Object().SetActive(false);
  });
}

}  // namespace game
