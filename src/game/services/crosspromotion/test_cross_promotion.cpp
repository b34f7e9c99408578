/*
 * Drives a test screen: one button asks for the campaign, the answer comes back through the
 * manager's static event, and a good answer tints the other button and fills the two small cards.
 * The large card is shown by its own button and does not wait for that answer.
 */
#include "game/services/crosspromotion/test_cross_promotion.h"

#include "engine/ui/visuals/picture.h"
#include "game/core/saved/userprefs.h"
#include "game/services/crosspromotion/ot_crosspromotions_manager.h"

namespace game {
namespace {

const Registered<testCrossPromotion> registered;

}  // namespace

void testCrossPromotion::Describe(Schema<testCrossPromotion>& schema) {
  schema.Fields<&testCrossPromotion::errorTxtLbl, &testCrossPromotion::showCPBtn>();
  schema.Operations<&testCrossPromotion::OnClickGetCampaign, &testCrossPromotion::OnClickShowCP>();
}

void testCrossPromotion::OnStart() {
  if (errorTxtLbl) errorTxtLbl->SetText("");
  Tint(kWhite);
}

void testCrossPromotion::Tint(Color color) {
  if (!showCPBtn) return;
  if (const Ref<Picture> picture = showCPBtn->GetComponent<Picture>()) picture->color = color;
}

void testCrossPromotion::OnClickGetCampaign() {
  OTLogger::AllowLogging(true);
  // The exchange makes the first press subscribe and later presses skip it, so one answer is not
  // handled twice. Subscribing comes before InitCrossPromotions so that an answer given during
  // that call is heard too.
  if (!std::exchange(isListening_, true)) {
    OTCrosspromotionsManager::notifyCrosspromotionStatus.Add(this, &testCrossPromotion::OnCPCampaignAvailable);
  }
  OTCrosspromotionsManager::Instance().InitCrossPromotions();
}

void testCrossPromotion::OnCPCampaignAvailable(bool status) {
  Log::Info("OnCPCampaignAvailable Callback : {}", status);
  if (errorTxtLbl) errorTxtLbl->SetText(status ? "The campaign is ready." : "No campaign came.");
  // A failure after an earlier success turns the button white again, and the small cards are left
  // as they are.
  if (!status) return Tint(kWhite);
  Tint(Color::FromHex(0x00FF00));
  const int game = Userprefs::Instance().currentGameCP;
  OTCrosspromotionsManager::Instance().ShowLevelCP_Small(game);
  OTCrosspromotionsManager::Instance().ShowOverallCP_Small(game);
}

void testCrossPromotion::OnClickShowCP() {
  OTCrosspromotionsManager::Instance().ShowCrossPromotionAd(
      [](bool status) { Log::Info("OnCPDisplay_Callback : {}", status); }, [] { Log::Info("OnCPClosed_Callback"); },
      [] { Log::Info("OnCPClicked_Callback"); }, -1);
}

}  // namespace game
