#include "game/player/contacts/crawl_iq.h"

#include "engine/physics/collider.h"
#include "game/core/campaign/level_sequencer.h"
#include "game/core/saved/userprefs.h"
#include "game/progression/abilities/ability_upgrade_manager.h"

namespace game {

const Registered<CrawlIQ> registered;

void CrawlIQ::Describe(Schema<CrawlIQ>& schema) {
  schema.RequiredFields<&CrawlIQ::canvas, &CrawlIQ::unlockText>();
  schema.Fields<&CrawlIQ::type>();
}

void CrawlIQ::OnStart() {
  const auto& progress = Userprefs::Instance().levelPrefs;
  const int level = LevelSequencer::Sequencer().OverallLevel(progress.currentChapter, progress.unlockedLevel);
  const int required = AbilityUpgradeManager::Instance().GetAbilityIQRequiredLevel(type);
  const bool isOpen = level > required;
  canvas->SetActive(!isOpen);
  GetComponent<Collider>()->isTrigger = isOpen;
  if (!isOpen) unlockText->text += std::to_string(required);
}

}  // namespace game
