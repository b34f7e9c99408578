/*
 * Puts one front on two sources: the catalogue, which holds the rows and their unlock state, and
 * Userprefs, which holds the selected kind and the stock of uses. Questions about a kind go
 * through Catalogue and RowOf, so a kind without a row reads as locked, not legendary and with
 * empty texts.
 */
#include "game/player/powerups/catalogue/powerup_manager.h"

#include <algorithm>

#include "game/core/saved/userprefs.h"

namespace game {
namespace {

const Registered<PowerupManager> registered;

}  // namespace

void PowerupManager::Describe(Schema<PowerupManager>& schema) {
  schema.Extends<GenericSingleton>();
  schema.Fields<&PowerupManager::pwrupSo>();
}

void PowerupManager::OnStart() {
  if (!pwrupSo) pwrupSo = &PowerupsStatus_SO::powerups();
}

// Asked before its start, it answers from the shared catalogue too.
const PowerupsStatus_SO& PowerupManager::Catalogue() const {
  return pwrupSo ? *pwrupSo : PowerupsStatus_SO::powerups();
}

PowerupStatus PowerupManager::CheckIfUnlocked(PowerUps type) const { return Catalogue().RowOf(type).powerupStatus; }

bool PowerupManager::CheckIfLegendary(PowerUps type) const { return Catalogue().RowOf(type).isLengendary; }

std::string PowerupManager::GetPowerUpName(PowerUps type) const { return Catalogue().RowOf(type).name; }

std::string PowerupManager::GetPowerUpInfo(PowerUps type) const { return Catalogue().GetInfoText(type); }

int PowerupManager::GetUnlockedCount() const {
  // Counts rows, not kinds: two unlocked rows of one kind count twice.
  return std::ranges::count(Catalogue().powerUps, PowerupStatus::Unlocked, &PowersUps::powerupStatus);
}

int PowerupManager::GetTotalPowerupsCount() const { return std::ssize(Catalogue().powerUps); }

PowerUps PowerupManager::GetCurrentPowerup() const {
  // The selection is saved as the enumerator's name, and text that matches none reads as None.
  return ParseEnum<PowerUps>(Userprefs::Instance().CurrentPowerup).value_or(PowerUps::None);
}

void PowerupManager::SetCurrentPowerup(PowerUps type) { Userprefs::Instance().CurrentPowerup = EnumName(type); }

int PowerupManager::GetPowerUpCounter() const { return Userprefs::Instance().CurPowerUpUseCounter; }

PowerUps PowerupManager::GetRandomPowerup() {
  // A stock of 0 becomes 1, while a stock of 2 is left alone.
  if (const int stock = GetPowerUpCounter(); stock <= 0) Userprefs::Instance().CurPowerUpUseCounter = stock + 1;
  return PowerUps::Hulk;
}

}  // namespace game
