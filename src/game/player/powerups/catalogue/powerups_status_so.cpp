/*
 * Keeps the catalogue's unlock state in step with the saved data. The first call of powerups()
 * brings saved unlocks and claimed trophy road rewards into the shared asset, and both go through
 * CheckStatus, which marks the row and the save together. Lookups take the first row of a kind.
 */
#include "game/player/powerups/catalogue/powerups_status_so.h"

#include <algorithm>

#include "game/core/saved/userprefs.h"
#include "game/progression/rewards/powerup_reward.h"

namespace game {

const Registered<PowerupsStatus_SO> registered;

void PowersUps::Describe(Schema<PowersUps>& schema) {
  using Self = PowersUps;
  schema.RequiredFields<&Self::type>();
  schema.Fields<&Self::powerupStatus, &Self::name, &Self::info, &Self::isLengendary>();
}

void PowerupsStatus_SO::Describe(Schema<PowerupsStatus_SO>& schema) {
  using Self = PowerupsStatus_SO;
  schema.Fields<&Self::initialPowerUpCounter, &Self::TRPowerup_so, &Self::powerUps>();
}

PowerupsStatus_SO& PowerupsStatus_SO::Authored() { return *Content::Load<PowerupsStatus_SO>("Powerups Status"); }

PowerupsStatus_SO& PowerupsStatus_SO::powerups() {
  PowerupsStatus_SO& shared = Authored();
  // The flag is set before the restore begins, so a call of powerups() from within it returns at
  // once instead of restoring again.
  if (!std::exchange(shared.isRestored_, true)) shared.RestoreUnlocks();
  return shared;
}

void PowerupsStatus_SO::RestoreUnlocks() {
  for (const PowersUps& row : powerUps) {
    if (Userprefs::Instance().IsPowerUpUnlocked(row.type)) CheckStatus(row.type);
  }
  CheckTRList();
}

void PowerupsStatus_SO::CheckTRList() {
  // Without the reward asset there are no slots, and the loop does nothing.
  const int slots = TRPowerup_so ? TRPowerup_so->GetEconomyCount() : 0;
  for (int slot = 0; slot < slots; ++slot) {
    if (Userprefs::Instance().GetTRRewardStatus(slot, TR_RewardTypes::Powerups))
      CheckStatus(TRPowerup_so->GetPowerUpType(slot));
  }
}

void PowerupsStatus_SO::CheckStatus(PowerUps type) {
  const auto row = std::ranges::find(powerUps, type, &PowersUps::type);
  // A kind without a row is not written to the save either.
  if (row == powerUps.end()) return;
  row->powerupStatus = PowerupStatus::Unlocked;
  Userprefs::Instance().SetPowerUpUnlocked(type);
}

void PowerupsStatus_SO::SetAll(PowerupStatus status) {
  for (PowersUps& row : powerUps) row.powerupStatus = status;
}

PowersUps PowerupsStatus_SO::RowOf(PowerUps type) const {
  const auto row = std::ranges::find(powerUps, type, &PowersUps::type);
  // A copy either way, so changing the result leaves the catalogue as it was.
  return row == powerUps.end() ? PowersUps() : *row;
}

}  // namespace game
