#include "game/ui/effects/meters.h"

#include "engine/device/device.h"
#include "game/core/economy_manager.h"
#include "game/core/game_data.h"
#include "game/core/userprefs.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/panel_support.h"
#include "game/ui/ui_manager.h"

namespace game {

const Registered<MultiplierRV, ZoneContainer, ZonesController> registered;

void MultiplierRV::Describe(Schema<MultiplierRV>& schema) {
  using Self = MultiplierRV;
  schema.RequiredFields<&Self::gauge, &Self::mlRange, &Self::mlScoreRange, &Self::CoinText, &Self::ClaimBtn,
                        &Self::rewardedText, &Self::coin>();
  schema.Fields<&Self::maxCoinToSpawn, &Self::UIElements>();
  schema.Operations<&Self::OnClickClaimButton, &Self::PlayHaptics>();
}

void MultiplierRV::OnEnable() { WhileEnabled(AdsManager::rewardUser, &MultiplierRV::GiveUserReward); }

void MultiplierRV::OnFrame(float dt) {
  if (!isSwinging_) return;
  time_ = Clamp01(time_ + dt * 0.7f * direction_);
  if (time_ == 0 || time_ == 1) direction_ = time_ == 0 ? 1 : -1;
  gauge->PlayAt("multiplier", time_);
  if (const auto above = std::ranges::upper_bound(mlRange, time_); above != mlRange.end())
    zone_ = above - mlRange.begin();
  CoinText->text = std::to_string(GetMultiplier() * GameData::Data().levelRewardCoins);
}

void MultiplierRV::SetClaiming(bool isClaiming) {
  for (const Ref<SceneObject>& element : UIElements) element->SetActive(!isClaiming);
  ClaimBtn->interactable = isSwinging_ = !isClaiming;
}

void MultiplierRV::OnClickClaimButton() {
  Report("MultiplyCashClicked");
  AdsManager& ads = AdsManager::Instance();
  if (ads.isAdLoaded(AdsManager::AdType::rAd, false) || ads.isAdLoaded(AdsManager::AdType::iAd, false))
    SetClaiming(true);
  // A video that is broken off must not leave the panel without a way on.
  const auto resume = [self = Ref(this)] {
    if (self && !self->isRewarded_) self->SetClaiming(false);
  };
  ads.ShowRewardedAd(RewardsType::MultiplierCoins, "MultiplierCoins", resume, true);
}

void MultiplierRV::GiveUserReward(RewardsType reward) {
  if (reward != RewardsType::MultiplierCoins || std::exchange(isRewarded_, true)) return;
  SetClaiming(true);
  const int amount = GetMultiplier() * GameData::Data().levelRewardCoins;
  rewardedText->text = std::to_string(amount);
  Hide(ClaimBtn);
  Show(rewardedText->Object().Parent());
  StartRoutine(CoinStream(amount));
}

Routine MultiplierRV::CoinStream(int amount) {
  for (int i = 0; i < maxCoinToSpawn; ++i) {
    const Ref<SceneObject> flying = Instantiate(coin, Object());
    tween::Move(flying, EconomyManager::Instance().cashIcon->Position(), 1).WithEase(Ease::InBack).OnComplete([flying] {
      PlayEffectSound(SoundNames::CoinCollectTick);
      flying->Destroy();
    });
    co_await Seconds(0.2f);
  }
  Report("MultiplyCash");
  UIManager::Instance().UpdateCurrencyAfterSuccess(amount);
  CallLater(2, [] { UIManager::Instance().NextLevelCallback(); });
}

void MultiplierRV::PlayHaptics(float delayAmount) {
  if (haptics_.IsAlive()) return;
  Device::Vibrate(Haptic::Light);
  haptics_ = Sequence(this)
                 .AppendInterval(delayAmount)
                 .AppendCallback([] { Device::Vibrate(Haptic::Medium); })
                 .AppendInterval(delayAmount);
}

void MultiplierRV::Report(std::string_view what) const {
  ReportEvent(fmt::format("GamePlay:SuccessPanel:Level{}:{}", UIManager::Instance().completedLevel, what));
}

void ZoneContainer::Describe(Schema<ZoneContainer>& schema) {
  schema.RequiredFields<&ZoneContainer::bgSprite, &ZoneContainer::fillSprite, &ZoneContainer::unlockCounter>();
}

void ZonesController::Describe(Schema<ZonesController>& schema) {
  using Self = ZonesController;
  schema.RequiredFields<&Self::zones, &Self::zoneBg, &Self::zoneFiller, &Self::progressFiller>();
  schema.Fields<&Self::fillTime>();
}

void ZonesController::OnStart() {
  const Userprefs& prefs = Userprefs::Instance();
  const int index = prefs.ZoneIndex, done = prefs.CurZoneCounter;
  if (index < 0 || index >= std::ssize(zones)) return;
  const ZoneContainer& zone = *zones[index];
  zoneBg->sprite = zone.bgSprite;
  zoneFiller->sprite = zone.fillSprite;
  const float step = 1.0f / zone.unlockCounter;
  for (const Ref<Picture>& filler : {zoneFiller, progressFiller})
    tween::Fill(filler, (done + 1) * step, fillTime).From(done * step).WithEase(Ease::Linear);
  const bool isFull = done + 1 >= zone.unlockCounter;
  prefs.ZoneIndex = index + isFull;
  prefs.CurZoneCounter = isFull ? 0 : done + 1;
}

}  // namespace game
