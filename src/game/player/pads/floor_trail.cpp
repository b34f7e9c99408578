/*
 * Turns a full charge into a request for a rewarded ad, and the ad's reward into a trail.
 * StartFiller and StopFiller set the direction of the charge, and OnFrame moves it and draws the
 * ring. The reward does not come from the call that shows the ad but through the rewardUser
 * signal, heard while the pad is enabled.
 */
#include "game/player/pads/floor_trail.h"

#include "game/core/saved/userprefs.h"
#include "game/level/levels_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/ga_manager.h"

namespace game {
namespace {

const Registered<FloorTrail> registered;

void Report(std::string_view what) {
  GAManager::Instance().NewDesignEvent(
      fmt::format("Trail:Level{}:{}", Userprefs::Instance().levelPrefs.unlockedLevel.Get(), what));
}

}  // namespace

void FloorTrail::Describe(Schema<FloorTrail>& schema) {
  schema.RequiredFields<&FloorTrail::FillerImage>();
  schema.Fields<&FloorTrail::FillSpeed, &FloorTrail::trailType>();
}

void FloorTrail::OnEnable() { WhileEnabled(AdsManager::rewardUser, &FloorTrail::UserReward); }

void FloorTrail::OnFrame(float dt) {
  // Advance is true in one frame per fill, so standing on a full pad asks for a single ad.
  if (charge_.Advance(dt * FillSpeed)) GrantTrail();
  FillerImage->SetFillAmount(charge_.Amount());
}

void FloorTrail::GrantTrail() {
  Report("WatchAd");
  AdsManager::Instance().ShowRewardedAd(RewardsType::TrailReward, "TrailReward", {}, false);
}

void FloorTrail::UserReward(RewardsType reward) {
  if (reward != RewardsType::TrailReward) return;
  Report("RewardClaim");
  LevelsManager::NotifySubscribers(GameStates::PowerUpActivate);
  Object().SetActive(false);
  TrailManager::Instance().EnableTrail(trailType);
}

}  // namespace game
