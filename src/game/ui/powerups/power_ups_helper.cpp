/*
 * Puts the unlocked power-ups into a dropdown and starts the one the player picks, or offers a
 * video when the stock has run out. EnablePowerupList fills the list and settles which control
 * shows, and Refill runs it again after adding to the stock. A pick travels as text: each option
 * carries the name of its enum value, which SwitchPowerupBtn reads and GetSelectedPowerupType
 * turns back into a value for Start.
 */
#include "engine/ui/controls/dropdown.h"
#include "game/core/saved/userprefs.h"
#include "game/player/powerups/catalogue/powerup_manager.h"
#include "game/ui/powerups/power_up_picker.h"

namespace game {
namespace {

/// A picker made of a dropdown, with a button for the video that takes its place while the stock is empty.
class PowerUpsHelper : public PowerUpPicker {
 public:
  static void Describe(Schema<PowerUpsHelper>& schema) {
    using Self = PowerUpsHelper;
    schema.Extends<PowerUpPicker>();
    schema.RequiredFields<&Self::powerupsDropdown, &Self::counterText, &Self::counterAdBtn>();
    schema.Operations<&Self::OnClickDropDown, &Self::SwitchPowerupBtn>();
  }

  Ref<Dropdown> powerupsDropdown;
  Ref<Label> counterText;
  Ref<SceneObject> counterAdBtn;

  void EnablePowerupList() override {
    if (HasChoice()) {
      PopulatePowerupOptions();
      counterText->text = std::to_string(Stock());
    }
    ShowIfOfUse();
  }

  void DisablePowerupList() override { Hide(powerupsDropdown, counterAdBtn); }

  void PopulatePowerupOptions() {
    // The old pick goes with the old list.
    PowerupManager::Instance().SetCurrentPowerup(PowerUps::None);
    powerupsDropdown->options.clear();
    for (const PowerupData& entry : Unlocked())
      powerupsDropdown->options.push_back({EnumName(entry.powerupType), entry.icon});
  }

  void OnClickDropDown() { Report("PowerUpBtn:Clicked"); }

  void SwitchPowerupBtn() {
    const std::string chosen = powerupsDropdown->options.at(powerupsDropdown->Value()).text;
    Report("PowerUpBtn:" + chosen + ":Selected");
    GetSelectedPowerupType(chosen);
  }

  /// It knows only the kinds that a player can own.
  void GetSelectedPowerupType(const std::string& selectedPower) {
    const PowerUps kind = ParseEnum<PowerUps>(selectedPower).value_or(PowerUps::None);
    // The range takes in both ends and leans on the order of the enum: a kind declared outside
    // Sprint to Fart is refused, and the current power-up is started instead.
    const bool isKnown = kind >= PowerUps::Sprint && kind <= PowerUps::Fart;
    Start(isKnown ? kind : PowerupManager::Instance().GetCurrentPowerup());
  }

 private:
  static bool HasChoice() { return UnlockedCount() > 0 && Stock() > 0; }

  // With stock left but nothing unlocked, neither control shows.
  void ShowIfOfUse() override {
    SetShown(HasChoice(), powerupsDropdown);
    SetShown(Stock() <= 0, counterAdBtn);
  }

  void Refill() override {
    Userprefs::Instance().CurPowerUpUseCounter = Stock() + kRefill;
    EnablePowerupList();
  }
};

const Registered<PowerUpsHelper> registered;

}  // namespace
}  // namespace game
