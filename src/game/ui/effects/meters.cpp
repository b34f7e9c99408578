/*
 * Runs two gauges of the success panel: a needle that swings over multipliers of the level reward,
 * and a zone picture that fills step by step. OnFrame moves the needle, LookUp turns its place
 * into a multiplier, and a claim freezes it through SetClaiming before a video is asked for. The
 * reward event then reaches GiveUserReward, which fixes the amount and starts CoinStream; that
 * flies pooled coins, updates the currency and calls for the next level. ZonesController does its
 * work in OnStart, where it also saves the step it shows.
 */
#include "game/ui/effects/meters.h"

#include <algorithm>

#include "engine/device/device.h"
#include "game/core/campaign/game_data.h"
#include "game/core/economy/economy_manager.h"
#include "game/core/saved/userprefs.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/panel_support.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

// At 0.7 gauge lengths a second, one sweep from end to end takes about 1.4 s.
constexpr float kSwingSpeed = 0.7f;
constexpr float kCoinFlightSeconds = 1;
constexpr float kCoinGapSeconds = 0.2f;

const Registered<MultiplierRV, ZoneContainer, ZonesController> registered;

}  // namespace

void MultiplierRV::Describe(Schema<MultiplierRV>& schema) {
  using Self = MultiplierRV;
  schema.RequiredFields<&Self::_anim, &Self::mlRange, &Self::mlScoreRange, &Self::CoinText, &Self::ClaimBtn,
                        &Self::rewardedText, &Self::coin>();
  schema.Fields<&Self::meter, &Self::startPos, &Self::maxCoinToSpawn, &Self::animCurve, &Self::UIElements,
                &Self::target>();
  schema.Operations<&Self::OnClickClaimButton, &Self::PlayHaptics>();
}

void MultiplierRV::OnCreate() {
  // The coins are made once and kept inactive, so CoinStream creates none while it runs.
  for (int i = 0; i < maxCoinToSpawn; ++i) {
    const Ref<SceneObject> pooled = Instantiate(coin, Object());
    pooled->SetActive(false);
    coinsQ.push_back(pooled);
  }
}

void MultiplierRV::OnEnable() {
  time = 0;
  direction = 1;
  multiplayerScoreVal = 0;
  scoreIndex = 0;
  speed = kSwingSpeed;
  isPlayingHaptics = false;
  isRewarded_ = false;
  // OnFrame poses the clip by hand at `time`, so the animator must not advance by itself.
  _anim->speed = 0;
  ClaimBtn->interactable = true;
  Show(ClaimBtn, meter);
  if (const Ref<Shine> shine = ClaimBtn->GetComponent<Shine>()) shine->Play();
  WhileEnabled(AdsManager::rewardUser, &MultiplierRV::GiveUserReward);
}

// A claim hides these elements, and they must be back when the panel is shown again.
void MultiplierRV::OnDisable() {
  for (const Ref<SceneObject>& element : UIElements) Show(element);
}

void MultiplierRV::OnFrame(float dt) {
  if (speed <= 0) return;
  // The clamp makes the needle land on exactly 0 or 1, so the equality tests below hold. From
  // 0.995, a frame of 0.02 s adds 0.014, which is cut to 1, and the direction turns to -1.
  time = Clamp01(time + dt * speed * direction);
  if (time == 0 || time == 1) direction = time == 0 ? 1 : -1;
  _anim->PlayAt("multiplier", time);
  LookUp();
}

void MultiplierRV::LookUp() {
  // Finds the first bound above the needle. With bounds 0.25, 0.5 and 1, a needle at 0.25 gives
  // index 1. At 1 no bound lies above, so scoreIndex keeps the zone of the frame before.
  if (const auto above = std::ranges::upper_bound(mlRange, time); above != mlRange.end()) {
    scoreIndex = above - mlRange.begin();
  }
  multiplayerScoreVal = mlScoreRange.at(scoreIndex);
  CoinText->text = std::to_string(multiplayerScoreVal * GameData::Data().levelRewardCoins);
}

void MultiplierRV::StopAnimation() {
  speed = 0;
  _anim->speed = 0;
  LookUp();
}

// False undoes a claim: the needle swings on from where it stopped, as `time` and `direction` are
// left alone.
void MultiplierRV::SetClaiming(bool isClaiming) {
  for (const Ref<SceneObject>& element : UIElements) SetShown(!isClaiming, element);
  ClaimBtn->interactable = !isClaiming;
  if (isClaiming) {
    StopAnimation();
  } else {
    speed = kSwingSpeed;
  }
}

void MultiplierRV::OnClickClaimButton() {
  Report("MultiplyCashClicked");
  AdsManager& ads = AdsManager::Instance();
  // With neither kind of ad loaded, the gauge keeps swinging and the button stays usable while the
  // request goes out.
  if (ads.isAdLoaded(AdsManager::AdType::rAd, false) || ads.isAdLoaded(AdsManager::AdType::iAd, false))
    SetClaiming(true);
  // A video that is broken off must not leave the panel without a way on.
  const auto resume = [self = Ref(this)] {
    // The panel may be gone by the time this runs, and once rewarded it must stay frozen.
    if (self && !self->isRewarded_) self->SetClaiming(false);
  };
  ads.ShowRewardedAd(RewardsType::MultiplierCoins, "MultiplierCoins", resume, true);
}

void MultiplierRV::GiveUserReward(RewardsType reward) {
  // The type is tested first, so a reward meant for something else leaves isRewarded_ unset. A
  // second reward in the same showing stops here and pays nothing.
  if (reward != RewardsType::MultiplierCoins || std::exchange(isRewarded_, true)) return;
  // The needle stops with the reward, even one that came late, so the coins paid are the coins shown.
  SetClaiming(true);
  // SetClaiming has just refreshed the multiplier. A multiplier of 3 on 50 level coins pays 150.
  const int amount = GetMultiplier() * GameData::Data().levelRewardCoins;
  rewardedText->text = std::to_string(amount);
  Hide(ClaimBtn);  // The prize takes the button's place, and its shine with it.
  Show(rewardedText->Object().Parent());
  StartRoutine(CoinStream(amount));
}

// The number of coins flown is maxCoinToSpawn, whatever the amount. With 7, the last sets out at
// 1.2 s and lands at 2.2 s; the currency is updated at 1.4 s, and the next level is called for at
// 3.4 s, after the last landing.
Routine MultiplierRV::CoinStream(int amount) {
  const Vec3 destination = (target ? target : EconomyManager::Instance().cashIcon)->Position();
  const Vec3 start = startPos ? startPos->Position() : Object().Position();
  for (int i = 0; i < maxCoinToSpawn; ++i) {
    if (coinsQ.empty()) continue;
    const Ref<SceneObject> flying = coinsQ.front();
    coinsQ.pop_front();
    flying->SetActive(true);
    flying->SetPosition(start);
    Tween flight = tween::Move(flying, destination, kCoinFlightSeconds);
    flight = animCurve.IsEmpty() ? flight.WithEase(Ease::InBack) : flight.WithEase(animCurve);
    flight.OnComplete([this, flying] {
      PlayEffectSound(SoundNames::CoinCollectTick);
      flying->SetActive(false);
      // A landed coin joins the back of the queue, ready for a later turn.
      coinsQ.push_back(flying);
    });
    co_await Seconds(kCoinGapSeconds);
  }
  Report("MultiplyCash");
  UIManager::Instance().UpdateCurrencyAfterSuccess(amount);
  CallLater(2, [] { UIManager::Instance().NextLevelCallback(); });
}

void MultiplierRV::PlayHaptics(float delayAmount) {
  // A request during a running pair of pulses is dropped. With a delay of 0.1 s, the pulses come
  // at 0 and 0.1 s, and the next request is taken from 0.2 s on.
  if (!isPlayingHaptics) StartRoutine(Haptics(delayAmount));
}

Routine MultiplierRV::Haptics(float delayAmount) {
  isPlayingHaptics = true;
  Device::Vibrate(Haptic::Light);
  co_await Seconds(delayAmount);
  Device::Vibrate(Haptic::Medium);
  co_await Seconds(delayAmount);
  isPlayingHaptics = false;
}

void MultiplierRV::Report(std::string_view what) const {
  ReportEvent(fmt::format("GamePlay:SuccessPanel:Level{}:{}", UIManager::Instance().completedLevel, what));
}

void ZoneContainer::Describe(Schema<ZoneContainer>& schema) {
  using Self = ZoneContainer;
  schema.RequiredFields<&Self::bgSprite, &Self::fillSprite, &Self::unlockCounter>();
  schema.Fields<&Self::environment>();
}

void ZonesController::Describe(Schema<ZonesController>& schema) {
  using Self = ZonesController;
  schema.RequiredFields<&Self::zones, &Self::zoneBg, &Self::zoneFiller, &Self::progressFiller>();
  schema.Fields<&Self::totalZones, &Self::fillTime>();
}

void ZonesController::OnStart() {
  const Userprefs& prefs = Userprefs::Instance();
  const int index = prefs.ZoneIndex, done = prefs.CurZoneCounter;
  // After the last zone the meter stays as it was laid out.
  if (index < 0 || index >= std::min<int>(totalZones, std::ssize(zones))) return;
  curZoneObj = zones[index];
  zoneBg->sprite = curZoneObj->bgSprite;
  zoneFiller->sprite = curZoneObj->fillSprite;
  const float step = 1.0f / curZoneObj->unlockCounter;
  for (const Ref<Picture>& filler : {zoneFiller, progressFiller})
    tween::Fill(filler, (done + 1) * step, fillTime).From(done * step).WithEase(Ease::Linear);
  const bool isFull = done + 1 >= curZoneObj->unlockCounter;
  // Saved while the fill is still moving, so leaving early does not lose the step.
  prefs.ZoneIndex = index + isFull;
  prefs.CurZoneCounter = isFull ? 0 : done + 1;
}

}  // namespace game
