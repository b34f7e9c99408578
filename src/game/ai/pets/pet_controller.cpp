/*
 * Frees a caged pet in return for a rewarded ad. Standing by it charges a ring, and a finished
 * charge makes GrantPet ask for the ad. The cage opens only when rewardUser arrives with the Pet
 * type, so asking and freeing are separate steps. UserReward also sets isPlayerDetected_, which
 * starts the repeated pet sound.
 */
#include "game/ai/pets/pet_controller.h"

#include "game/core/saved/userprefs.h"
#include "game/core/sound/sound_manager.h"
#include "game/level/levels_manager.h"
#include "game/progression/quests/quests_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/ga_manager.h"

namespace game {
namespace {

const Registered<PetController> registered;

void Report(std::string_view what) {
  const int level = Userprefs::Instance().levelPrefs.unlockedLevel;
  // With unlockedLevel at 4, asking for the ad is reported as Pet:Level4:WatchAd.
  GAManager::Instance().NewDesignEvent(fmt::format("Pet:Level{}:{}", level, what));
}

}  // namespace

void PetController::Describe(Schema<PetController>& schema) {
  using Self = PetController;
  schema.RequiredFields<&Self::FillerImage, &Self::cage, &Self::boxCollider, &Self::particleToPlay>();
  schema.Fields<&Self::FillSpeed, &Self::followSpeed, &Self::petAudio, &Self::soundRepeatTime>();
}

void PetController::OnEnable() {
  WhileEnabled(LevelsManager::LevelFail, &PetController::DisablePet);
  WhileEnabled(LevelsManager::TargetReached, &PetController::DisablePet);
  WhileEnabled(LevelsManager::Revive, &PetController::EnablePet);
  WhileEnabled(AdsManager::rewardUser, &PetController::UserReward);
}

void PetController::OnFrame(float dt) {
  // Time counts only after UserReward has set the flag. With soundRepeatTime at 5, the first sound
  // comes about five seconds after the release and the next about five seconds later.
  if (isPlayerDetected_) repeatTime_ += dt;
  if (isPlayerDetected_ && repeatTime_ >= soundRepeatTime) {
    repeatTime_ = 0;
    StartPetSounds();
  }
  // FillSpeed scales time: at 2, a frame of 0.02 seconds counts as 0.04.
  if (charge_.Advance(dt * FillSpeed)) GrantPet();
  // Copied from the charge on each frame, so the ring needs no handling of its own when the child
  // leaves.
  FillerImage->SetFillAmount(charge_.Amount());
}

void PetController::GrantPet() {
  Report("WatchAd");
  AdsManager::Instance().ShowRewardedAd(RewardsType::Pet, EnumName(RewardsType::Pet), {}, false);
}

void PetController::UserReward(RewardsType reward) {
  // A reward of another type must not open this cage.
  if (reward != RewardsType::Pet) return;
  Report("RewardClaim");
  LevelsManager::NotifySubscribers(GameStates::PowerUpActivate);
  CageOpen();
  repeatTime_ = 0;
  isPlayerDetected_ = true;
}

void PetController::CageOpen() {
  QuestsManager::QuestActionDone.Raise(QuestsType::FreePet);
  boxCollider->SetEnabled(false);
  particleToPlay->Play();
  SoundManager::Instance().PlaySoundEffect(SoundNames::PetUnlock);
  cage->SetActive(false);
}

void PetController::StartPetSounds() { SoundManager::Instance().PlayPetSound(petAudio); }

}  // namespace game
