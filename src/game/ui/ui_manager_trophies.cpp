#include "game/core/campaign/game_data.h"
#include "game/core/saved/counts.h"
#include "game/core/saved/userprefs.h"
#include "game/core/screens/shared_menu_manager.h"
#include "game/progression/rewards/tr_reward_manager.h"
#include "game/ui/panel_support.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

void AddPendingTrophies(int count) { Userprefs::SaveTrophiesToAdd(AddCounts(Userprefs::GetTrophiesToAdd(), count)); }

}  // namespace

int UIManager::GetTrophiesToAdd() const {
  return TRRewardManager::Instance().GetTrophyCountForLevel(CompletedGlobalLevel());
}

void UIManager::UpdateTrophies() { AddPendingTrophies(GetTrophiesToAdd()); }

void UIManager::AccumulateTrophies() {
  AddPendingTrophies(TRRewardManager::Instance().GetTrophyCountForLevel(completedLevel));
}

void UIManager::BankTrophies() {
  Userprefs::SaveTrophies(AddCounts(Userprefs::GetTrophies(), Userprefs::GetTrophiesToAdd()));
  Userprefs::SaveTrophiesToAdd(0);
}

Routine UIManager::UpdateTrophiesAfterCostumeReward() {
  BankTrophies();
  co_await Seconds(1);
  StartTrophyUpdate();
}

void UIManager::StartTrophyUpdate() {
  UpdateTrophies();
  SetSlider();
  // With no trophies to fly the way on must still appear.
  if (Userprefs::GetTrophiesToAdd() == 0) return AnimateSuccesBtns();
  if (SharedMenuManager::Instance().IsTrophyRoadComplete()) {
    Userprefs::SaveTrophiesToAdd(0);
    Hide(trophySlider);
    return AnimateSuccesBtns();
  }
  CallLater(1, [this] {
    ShowAfresh(trophyParticles);
    PlayEffectSound(SoundNames::CoinSpread);
  });
}

// A total that stands exactly on a step shows the next stretch empty, not the last one full: a full bar would
// count as filled again and open the road a second time for the same step.
void UIManager::SetSlider() { TRRewardManager::Instance().ShowStretch(*trophySlider, Userprefs::GetTrophies()); }

void UIManager::AnimateTrophyIcon() {
  PlayEffectSound(SoundNames::TrophiesAttract);
  tween::Scale(trophyIcon, 1.2f, 0.1f).From(1.0f);
}

void UIManager::SliderUpdate() {
  Hide(trophyParticles);
  const float reached = trophySlider->Value() + Userprefs::GetTrophiesToAdd();
  const bool earnsReward = trophySlider->maxValue <= reached;
  SetShown(earnsReward, successOverlay);
  if (earnsReward) return CallLater<&UIManager::OpenTrophyRoad>(0.2f);

  tween::Slide(trophySlider, reached, 0.5f).Delay(0.2f).OnComplete([this] { AnimateSuccesBtns(); });
  BankTrophies();
  const int level = CompletedGlobalLevel();
  const int repeat = GameData::Data().rateUsRepeatLevel;
  if (level >= 2 && repeat > 0 && level % repeat == 0) ShowRateUs();
}

void UIManager::OpenTrophyRoad() {
  const auto open = [this] {
    HideSmallPromotion();
    Show(SharedMenuManager::Instance().trophyRoadPanel);
    Hide(successOverlay);
    AnimateSuccesBtns();
  };
  tween::Slide(trophySlider, trophySlider->maxValue, 0.5f).OnComplete([this, open] {
    ShowAfresh(trophyGlow);
    tween::Scale(trophyIcon, 1.5f, 0.5f).From(1.0f).Loops(2, LoopType::Yoyo).WithEase(Ease::OutBounce);
    PlayEffectSound(SoundNames::Sparkle);
    CallLater(2, open);
  });
  BankTrophies();
}

void UIManager::AnimateSuccesBtns() {
  // The gauge pays in place of the level, so it is offered only while its least prize is no loss.
  const bool suitsGauge =
      CompletedGlobalLevel() % 4 == 3 && GetCoinsAmountToAdd() <= 2 * GameData::Data().levelRewardCoins;
  if (suitsGauge && DoubleCoinBtn->Object().IsActiveSelf()) {
    Hide(DoubleCoinBtn);
    Show(multiplier);
  }
  tween::Scale(DoubleCoinBtn->Object(), 1, 0.3f).WithEase(Ease::Linear);
  PlayEffectSound(SoundNames::ButtonPop);
  tween::Scale(NextBtn->Object(), 1, 0.3f).Delay(1.5f).WithEase(Ease::OutBack);
  CallLater(0.5f, [] { PlayEffectSound(SoundNames::Transition); });
}

void UIManager::ShowRateUs() {
  if (Userprefs::Instance().isRateUsDone) return;
  Show(rateUsPanel);
  HideSmallPromotion();
}

}  // namespace game
