/*
 * Fills in the two texts, shows the popup and has its object destroyed once the lifetime has
 * passed.
 */
#include "game/progression/quests/quest_popup.h"

namespace game {
namespace {

const Registered<QuestPopup> registered;

}  // namespace

void QuestPopup::Describe(Schema<QuestPopup>& schema) {
  schema.RequiredFields<&QuestPopup::questType, &QuestPopup::questText>();
  schema.Fields<&QuestPopup::lifetime>();
}

void QuestPopup::Init(const std::string& qType, const std::string& qText) {
  questType->text = qType;
  questText->text = qText;
  // Shown only after both texts are set, so the template's own never appear.
  Object().SetActive(true);
  Object().DestroyAfter(lifetime);
}

}  // namespace game
