/*
 * Shows a level's task together with two offers, and lets the level go on once an offer is taken.
 * Buying holds the popup until OnCoinsEffectComplete, while a video ends in UserReward, which
 * equips the choice and continues. PowerUpOffers keeps the choice, and the popup keeps the
 * callback.
 */
#include "game/ui/objectives/level_objective_with_powerup.h"

#include "engine/ui/drawing.h"
#include "game/core/saved/userprefs.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/objectives/objective_popup.h"
#include "game/ui/offers/power_up_offers.h"
#include "game/ui/panel_support.h"

namespace game {
namespace {

const Registered<LevelObjectiveWithPowerup> registered;

void AcknowledgeClick(std::string_view action) {
  // This path alone counts chapters from 0.
  const int chapter = Userprefs::Instance().levelPrefs.currentChapter;
  ReportLevelEvent(fmt::format("ObjectivePanel:Chapter{}", chapter), action);
  PlayEffectSound(SoundNames::UIClick);
}

}  // namespace

void LevelObjectiveWithPowerup::Describe(Schema<LevelObjectiveWithPowerup>& schema) {
  using Self = LevelObjectiveWithPowerup;
  schema.Extends<GenericSingleton>();
  schema.RequiredFields<&Self::objectivePanelWithPowerup, &Self::offers>();
  schema.Operations<&Self::OnCoinsEffectComplete>();
}

void LevelObjectiveWithPowerup::OnEnable() {
  WhileEnabled(AdsManager::rewardUser, &LevelObjectiveWithPowerup::UserReward);
}

void LevelObjectiveWithPowerup::ShowObjectives(const std::string& description, Ref<AnimatorGraph> animatedThumbnail,
                                               std::function<void()> callBack) {
  // Each showing deals anew, before the popup opens, so a choice from the last showing is gone.
  offers->Deal();
  PaintAhead(offers->Object());  // While the offers wait to pop in.
  objectivePanelWithPowerup->Open(description, animatedThumbnail, std::move(callBack));
}

void LevelObjectiveWithPowerup::OnClickCashBuyBtn() {
  AcknowledgeClick("ClickBuyCoin");
  // A refused purchase leaves the tap to go on in place. A successful one takes it away, so the
  // level waits for the coins to land.
  if (offers->BuySelected()) objectivePanelWithPowerup->Hold();
}

void LevelObjectiveWithPowerup::OnCoinsEffectComplete() { objectivePanelWithPowerup->Continue(); }

void LevelObjectiveWithPowerup::OnClickWatchAdBtn() {
  AcknowledgeClick("ClickWatchAd");
  AskForVideo(RewardsType::ObjPowerupReward);
}

void LevelObjectiveWithPowerup::UserReward(RewardsType reward) {
  // The kind is tested first, so a video watched for something else equips nothing. Without a
  // choice the popup stays open.
  if (reward == RewardsType::ObjPowerupReward && offers->EquipSelected()) objectivePanelWithPowerup->Continue();
}

}  // namespace game
