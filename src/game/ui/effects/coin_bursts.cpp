/*
 * Plays the coin effects of reward screens. CollectingCoin scatters coins, sends them to the
 * wallet icon and counts the shown total up as they land. CoinsAI spawns coins at listed offsets,
 * each flown by its own CoinsAnimation, and hears of landings through that class's static event
 * until its count runs out. SetTarget picks a particle effect by reward type and hides it after a
 * while.
 */
#include "game/ui/effects/coin_bursts.h"

#include "game/core/campaign/game_data.h"
#include "game/core/economy/economy_manager.h"
#include "game/progression/rewards/tr_reward_manager.h"
#include "game/ui/panel_support.h"

namespace game {

const Registered<CollectingCoin, CoinsAnimation, CoinsAI, SetTarget, ParticleBurstSpawner> registered;

void CollectingCoin::Describe(Schema<CollectingCoin>& schema) {
  schema.RequiredFields<&CollectingCoin::coinPrefab>();
  schema.Fields<&CollectingCoin::duration, &CollectingCoin::minX, &CollectingCoin::maxX, &CollectingCoin::minY,
                &CollectingCoin::maxY>();
  schema.Operations<&CollectingCoin::CollectCoins>();
}

// A private count for the label, read once at the start; the landings raise this number and the
// text, not the wallet itself.
void CollectingCoin::OnStart() { coin_ = static_cast<int>(EconomyManager::Instance().GetCurrencyCoins()); }

void CollectingCoin::SetCoin(int value) {
  coin_ = value;
  EconomyManager::Instance().cashText->text = std::to_string(value);
}

void CollectingCoin::CollectCoins() {
  // The running burst is stopped before its coins are destroyed, so that it does not go on to use
  // them. The label is then written again from coin_ before a new burst begins.
  StopAllRoutines();
  reaction_.Complete();
  DestroyChildren(Object());
  SetCoin(coin_);
  StartRoutine(Burst());
}

Routine CollectingCoin::Burst() {
  std::vector<Ref<SceneObject>> coins;
  Tween lastPunch;
  for (int i = 0; i < GameData::Data().levelRewardCoins; ++i) {
    coins.push_back(Instantiate(coinPrefab, Object()));
    Random& chance = Random::Effects();
    Rect::Of(*coins.back()).SetAnchoredPosition({chance.Range(minX, maxX), chance.Range(minY, maxY)});
    // Overwritten on each pass, so it ends up as the punch of the last coin, and the wait below
    // lasts until that one has settled.
    lastPunch = tween::Punch(coins.back(), tween::Property::Position, {0, 30, 0}, 0.5f).WithEase(Ease::InOutElastic);
    co_await Seconds(0.01f);
  }
  while (lastPunch.IsPlaying()) co_await Seconds(0.01f);
  // Coins leave from the back of the list, the newest first, one every 0.05 s, without waiting for
  // the one before to land.
  for (; !coins.empty(); coins.pop_back()) {
    const Ref<SceneObject> coin = coins.back();
    tween::Move(coin, EconomyManager::Instance().cashIcon->Position(), duration)
        .WithEase(Ease::InBack)
        .OnComplete([this, coin] { Land(*coin); });
    co_await Seconds(0.05f);
  }
}

void CollectingCoin::Land(SceneObject& coin) {
  coin.Destroy();
  // The coin that starts the icon's punch is counted when the punch ends; coins landing meanwhile
  // are counted at once and add no sound or punch. From 100, the first coin starts the punch, a
  // second makes it 101, and the punch's end makes it 102.
  if (reaction_.IsPlaying()) return SetCoin(coin_ + 1);
  PlayEffectSound(SoundNames::CoinCollectTick);
  reaction_ = tween::Punch(EconomyManager::Instance().cashIcon, tween::Property::Scale, Vec3(0.5f), 0.1f)
                  .WithEase(Ease::InOutElastic)
                  .OnComplete([self = Ref<CollectingCoin>(this)] {
                    if (self) self->SetCoin(self->coin_ + 1);
                  });
}

void CoinsAnimation::StartAnimation(Vec3 finalPosition, float multiplier, std::function<void()> callback) {
  // A multiplier above 1 shortens only the flight: with a time of 1 and a multiplier of 2 the
  // whole run takes 0.25 + 1 + 0.5 = 1.75 s. The callback and the event come before Destroy, while
  // the coin still exists.
  Sequence(this)
      .Append(tween::Scale(Object(), 1.4f, 0.25f).WithEase(Ease::InOutSine))
      .AppendInterval(1)
      .Append(tween::Move(Object(), finalPosition, time / multiplier).WithEase(Ease::InOutSine))
      .OnComplete([this, callback = std::move(callback)] {
        callback();
        TweenComplete.Raise();
        Object().Destroy();
      });
}

void CoinsAI::Describe(Schema<CoinsAI>& schema) {
  schema.RequiredFields<&CoinsAI::CoinsList, &CoinsAI::coinPrefab>();
  schema.Fields<&CoinsAI::speedMultiplier, &CoinsAI::doPlaySound, &CoinsAI::CoinEndPos_CallBack, &CoinsAI::delayDelta,
                &CoinsAI::delayDefaultValue>();
  schema.Operations<&CoinsAI::PlayCoinsSound, &CoinsAI::TickSound>();
}

void CoinsAI::OnEnable() {
  WhileEnabled(CoinsAnimation::TweenComplete, &CoinsAI::CoinLanded);
  *coinActivationDelay += delayDelta;
}

void CoinsAI::StartAnim(std::function<void()> completed, Ref<Transform> target, Ref<Transform> start) {
  // The count is set in full before any coin is spawned, so an early landing cannot look like the
  // last. `completed` depends on landings, so CoinsList needs at least one entry.
  count_ = std::ssize(CoinsList);
  completed_ = std::move(completed);
  PlayCoinsSound();
  StartRoutine(Spawn(target, start->Position()));
}

Routine CoinsAI::Spawn(Ref<Transform> target, Vec3 start) {
  for (const Vec2& offset : CoinsList) {
    const Ref<SceneObject> coin = Instantiate(coinPrefab, Object());
    Rect::Of(*coin).SetScreenPosition(Vec2(start) + offset);
    *coinActivationDelay -= delayDelta;
    // The delay has just been cut by delayDelta, so the coins follow each other faster and faster:
    // from 0.30 with a delta of 0.02 the waits are 0.28, 0.26 and 0.24 s. The coin already stands
    // at its offset during its wait.
    co_await Seconds(*coinActivationDelay);
    // The target's position is read anew for each coin, after the wait, so later coins head for
    // where it is by then.
    coin->GetComponent<CoinsAnimation>()->StartAnimation(target->Position(), speedMultiplier,
                                                         [this] { CoinEndPos_CallBack.Invoke(Object()); });
  }
}

void CoinsAI::CoinLanded() {
  TickSound();
  if (--count_ > 0) return;
  // The object is switched off before the callback runs, so `completed_` finds this effect already
  // hidden and may switch it on again.
  Object().SetActive(false);
  if (completed_) completed_();
}

void CoinsAI::TickSound() { PlayEffectSound(SoundNames::CoinCollectTick); }

void CoinsAI::PlayCoinsSound() {
  if (doPlaySound) PlayEffectSound(SoundNames::CoinSpread);
}

void SetTarget::Describe(Schema<SetTarget>& schema) {
  schema.RequiredFields<&SetTarget::type, &SetTarget::particleScript>();
  schema.Operations<&SetTarget::PlayParticle>();
}

void SetTarget::PlayParticle() {
  IsCurrency(type) ? FlyToWallet(type, particleScript) : ShowAfresh(particleScript);
  // Dropping the pending call restarts the 2.5 s. Played again after 2 s, the effect is hidden at
  // 4.5 s instead of being cut off at 2.5 s.
  CancelCall<&SetTarget::HideParticle>();
  CallLater<&SetTarget::HideParticle>(2.5f);
}

}  // namespace game
