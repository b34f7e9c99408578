/*
 * Turns a watched video into a power-up for the running level. A tap only asks for the video; the
 * power-up comes later, when AdsManager::rewardUser brings the reward to UserReward. The
 * subclasses supply no more than the reward to ask for and the kind to give.
 */
#include "game/level/levels_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/panel_support.h"
#include "game/ui/widgets.h"

namespace game {
namespace {

/// A button of the HUD that gives a power-up for a video, once in a level.
class VideoPowerUp : public Component {
 public:
  static void Describe(Schema<VideoPowerUp>& schema) {
    schema.RequiredFields<&VideoPowerUp::btn>();
    schema.Operations<&VideoPowerUp::GrantPowerUp>();
  }

  Ref<Button> btn;

  void GrantPowerUp() {
    Report("Clicked");
    AskForVideo(Reward());
  }

 private:
  virtual RewardsType Reward() const = 0;
  virtual PowerUps Kind() const = 0;

  void OnEnable() override { WhileEnabled(AdsManager::rewardUser, &VideoPowerUp::UserReward); }

  void Report(const std::string& what) const { ReportLevelEvent("GamePlayPanel", EnumName(Reward()) + what); }

  void UserReward(RewardsType reward) {
    // Each enabled button hears every reward, so one for sprinting must not set off the hiding
    // button.
    if (reward != Reward()) return;
    Report("Active");
    btn->interactable = false;
    Object().SetActive(false);
    LevelsManager::Instance().SetPowerUp(static_cast<int>(Kind()));
  }
};

class UIPowerUp : public VideoPowerUp {
  RewardsType Reward() const override { return RewardsType::SprintPower; }
  PowerUps Kind() const override { return PowerUps::Sprint; }
};

class UIPowerUpHide : public VideoPowerUp {
  RewardsType Reward() const override { return RewardsType::HidePower; }
  // Drawn anew at each call, so UserReward asks just once, at the moment of granting.
  PowerUps Kind() const override { return Random::Game().Chance(0.5f) ? PowerUps::Plunger : PowerUps::Box; }
};

const Registered<UIPowerUp, UIPowerUpHide> registered;

}  // namespace
}  // namespace game
