/*
 * Shows the score of the tap game, pays it through ScorePayout and runs a claim calendar on top of
 * a RewardManager. Initialize has to come before any claim: it keeps the manager, listens for its
 * resets and ties the button to OnClaimReward. A claim is decided by the manager; this class then
 * animates the mark, locks the button, plays the coin trail and closes the panel. The trail's
 * delayed callback also pays the score, so both uses of the panel meet in AddCoinsToEconomy.
 */
#include "game/progression/daily/ui_manager_daily_rewards.h"

#include "game/core/economy/economy_manager.h"
#include "game/progression/daily/daily_reward.h"
#include "game/progression/daily/destroy_on_click.h"
#include "game/progression/daily/reward_manager.h"
#include "game/progression/daily/score_payout.h"
#include "game/ui/menu/main_menu_manager.h"
#include "game/ui/panel_support.h"

namespace game {
namespace {

const Registered<UIManagerDailyRewards> registered;

constexpr float kPop = 0.2f;

}  // namespace

void UIManagerDailyRewards::Describe(Schema<UIManagerDailyRewards>& schema) {
  using Self = UIManagerDailyRewards;
  schema.RequiredFields<&Self::RewardPanel, &Self::rewardText>();
  schema.Fields<&Self::rewardButton, &Self::ClaimedObjects, &Self::remainingTimeText, &Self::coinEffectTrail>();
  schema.Operations<&Self::UpdateUI, &Self::AddCoinsToEconomy, &Self::EnableRewardPanel, &Self::HidePanelAfterContinue,
                    &Self::OnClaimReward, &Self::HandleRewardsReset, &Self::UpdateClaimedObjects,
                    &Self::AnimateClaimedObject, &Self::AnimateRewardObject, &Self::SetButtonToClaimed,
                    &Self::SetCoinEffectTrailPosition>();
}

void UIManagerDailyRewards::UpdateUI() {
  rewardText->text = std::to_string(*DestroyOnClick::score);
  StartRoutine(Countdown());
}

void UIManagerDailyRewards::AddCoinsToEconomy() {
  // Leaves the score untouched, so a later call with a wallet present can still pay it.
  if (!EconomyManager::Existing()) return Log::Info("EconomyManager.Instance is null.");
  // The score is zeroed as it is handed over; a second call passes 0, which Pay ignores.
  ScorePayout::Pay(std::exchange(*DestroyOnClick::score, 0));
}

void UIManagerDailyRewards::EnableRewardPanel() {
  PlayEffectSound(SoundNames::UIClick);
  ReportEvent("MainMenu:DailyRewardBtnClicked");
  RewardPanel->SetActive(true);
}

void UIManagerDailyRewards::HidePanelAfterContinue() { RewardPanel->SetActive(false); }

Routine UIManagerDailyRewards::Countdown() {
  while (true) {
    UpdateRemainingTime();
    co_await Seconds(1);
  }
}

void UIManagerDailyRewards::UpdateRemainingTime() {
  const LocalTime now = Clock::LocalNow();
  // Compared before subtracting, since nextClaimTime starts at the lowest possible time and taking
  // now from that would overflow. A time already past shows as 00:00:00.
  remainingTime = nextClaimTime > now ? std::chrono::duration_cast<std::chrono::milliseconds>(nextClaimTime - now)
                                      : std::chrono::milliseconds(0);
  if (remainingTimeText) remainingTimeText->text = DailyReward::FormatTimeSpan(remainingTime);
}

void UIManagerDailyRewards::Initialize(std::shared_ptr<RewardManager> manager) {
  if (!manager) return Log::Error("rewardManager passed to Initialize is null.");
  rewardManager = std::move(manager);
  resetSubscription_ = rewardManager->OnRewardsReset.Add(this, &UIManagerDailyRewards::HandleRewardsReset);
  // A reset made in the manager's constructor was raised before this subscription existed, so the
  // marks are read from the count here.
  UpdateClaimedObjects();
  if (rewardButton) rewardButton->onClick.Add<&UIManagerDailyRewards::OnClaimReward>(this);
  nextClaimTime = Clock::LocalNow() + std::chrono::days(1);
}

void UIManagerDailyRewards::OnClaimReward() {
  if (!rewardManager) return Log::Error("rewardManager is null.");
  if (!rewardManager->ClaimReward()) return Log::Warning("Reward could not be claimed.");
  Log::Info("Reward claimed successfully.");
  nextClaimTime = Clock::LocalNow() + std::chrono::days(1);
  // The manager has already raised its count, so the day just claimed is at lastClaimedDay - 1:
  // after the third claim, mark 2.
  AnimateClaimedObject();
  SetButtonToClaimed();
  // The trail is moved to the mark before FlyCoins schedules its start, so that the coins leave
  // from the day just claimed.
  SetCoinEffectTrailPosition();
  FlyCoins();
  // Leaves time for the coins: the trail starts after 0.4 seconds, and a fresh payment waits
  // another 1.2, so its first coin comes at about 1.6.
  CallLater<&UIManagerDailyRewards::CloseAfterClaim>(3.2f);
}

void UIManagerDailyRewards::CloseAfterClaim() {
  HidePanelAfterContinue();
  if (const Ref<MainMenuManager> menu = MainMenuManager::Existing()) menu->ShowChristmasPopup();
}

void UIManagerDailyRewards::FlyCoins() {
  // Returning here also skips the payment, which is scheduled together with the trail.
  if (!coinEffectTrail) return Log::Error("coinEffectTrail is not assigned.");
  CallLater(0.4f, [this] {
    // Looked up when the trail starts and not at the claim, so the coins fly to the wallet that
    // exists by then. Without one the trail plays with its attractor unchanged.
    if (const Ref<EconomyManager> wallet = EconomyManager::Existing())
      coinEffectTrail->attractor = wallet->GetCoinImageTransform();
    coinEffectTrail->Play();
    AddCoinsToEconomy();
  });
}

// The manager sets its count to 0 before raising the event, so UpdateClaimedObjects finds no day
// claimed.
void UIManagerDailyRewards::HandleRewardsReset() {
  for (const Ref<SceneObject>& mark : ClaimedObjects) SetActiveIfSet(mark, false);
  UpdateClaimedObjects();
}

void UIManagerDailyRewards::UpdateClaimedObjects() {
  // Without a manager no day counts as claimed, and every mark is hidden.
  const int claimed = rewardManager ? rewardManager->lastClaimedDay : 0;
  for (int day = 0; day < std::ssize(ClaimedObjects); ++day) SetActiveIfSet(ClaimedObjects[day], day < claimed);
}

Ref<SceneObject> UIManagerDailyRewards::ClaimedMark() {
  // Both a missing manager and a run with no claims give -1, which fails the range test below and
  // is logged.
  const int index = rewardManager ? rewardManager->lastClaimedDay - 1 : -1;
  if (index >= 0 && index < std::ssize(ClaimedObjects) && ClaimedObjects[index]) return ClaimedObjects[index];
  Log::Error("Invalid lastClaimedDay index: {}", index);
  return {};
}

void UIManagerDailyRewards::AnimateClaimedObject() {
  if (rewardManager) AnimateRewardObject(rewardManager->lastClaimedDay - 1);
}

void UIManagerDailyRewards::AnimateRewardObject(int index) {
  // The schema offers this method as an operation, so the index may come from outside the class
  // and is checked before use.
  if (index < 0 || index >= std::ssize(ClaimedObjects) || !ClaimedObjects[index])
    return Log::Error("Invalid lastClaimedDay index: {}", index);
  const Ref<SceneObject> mark = ClaimedObjects[index];
  mark->SetActive(true);
  // Grows to 1.4 and shrinks back to 1, 0.2 seconds each way. The mark is captured by value
  // because the callback runs after this method has returned.
  tween::Scale(mark, 1.4f, kPop).OnComplete([mark] { tween::Scale(mark, 1, kPop); });
}

void UIManagerDailyRewards::SetButtonToClaimed() {
  if (rewardButton) rewardButton->interactable = false;
}

void UIManagerDailyRewards::SetCoinEffectTrailPosition() {
  if (!coinEffectTrail) return;
  if (const Ref<SceneObject> mark = ClaimedMark()) coinEffectTrail->Object().SetPosition(mark->Position());
}

void UIManagerDailyRewards::OnDestroy() {
  // The subscription is made only where a manager is stored, so without one there is nothing to
  // cancel.
  if (rewardManager) resetSubscription_.Cancel();
}

}  // namespace game
