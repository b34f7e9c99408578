/*
 * Runs two small popups: one edits the player's name, the other asks for a rating. The name is
 * held in playerName_ while it is typed and reaches Userprefs with OK, after which the labels are
 * read back from there. The rating popup closes itself on opening once a rating is recorded, and
 * otherwise leads to the store or to the thanks panel.
 */
#include "game/ui/popups/small_popups.h"

#include "engine/device/device.h"
#include "game/core/saved/userprefs.h"
#include "game/ui/menu/main_menu_manager.h"
#include "game/ui/panel_support.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

const Registered<PlayerName, RateUsPopup> registered;

// "EnterName:Ok" is sent as "MainMenu:EnterName:OkClicked".
void Clicked(const std::string& what) {
  ReportEvent("MainMenu:" + what + "Clicked");
  PlayEffectSound(SoundNames::ButtonClick);
}

// RateUsPopup::OnEnable checks both the field and the stored value, and either one keeps the popup
// closed.
void MarkRated() {
  Userprefs::Instance().isRateUsDone = true;
  Userprefs::Instance().SetValue("RateUs", true);
}

}  // namespace

void PlayerName::Describe(Schema<PlayerName>& schema) {
  using Self = PlayerName;
  schema.RequiredFields<&Self::playerNameInput, &Self::displayNameText, &Self::editProfileNameDisplay, &Self::okBtn,
                        &Self::TrophyCount>();
  schema.Fields<&Self::maxCharacterLength>();
  schema.Operations<&Self::OnNameChanged, &Self::OnClickOkBtn, &Self::OnClickCrossbtn, &Self::OnClickEditBtn,
                    &Self::OnClickProfileCrossBtn>();
}

void PlayerName::OnEnable() {
  WhileEnabled(MainMenuManager::NameContainerClicked, &PlayerName::UpdateTrophies);
  playerNameInput->characterLimit = maxCharacterLength;
  ShowName();
}

void PlayerName::ShowName() {
  displayNameText->text = editProfileNameDisplay->text = Userprefs::Instance().GetPlayerName();
}

// An empty field hides OK and leaves playerName_ at the last text that was not empty.
void PlayerName::OnNameChanged() {
  const std::string& typed = playerNameInput->Text();
  SetShown(!typed.empty(), okBtn);
  if (!typed.empty()) playerName_ = typed;
}

// Without any typing playerName_ is empty, and the stored name stays. ShowName reads from
// Userprefs, so it has to follow the save.
void PlayerName::OnClickOkBtn() {
  Clicked("EnterName:Ok");
  if (!playerName_.empty()) Userprefs::Instance().SetPlayerName(playerName_);
  ShowName();
  Hide(MainMenuManager::Instance().playerNamePanel);
}

// Writes the stored name back, so the typed text is not saved.
void PlayerName::OnClickCrossbtn() {
  Clicked("EnterName:Cross");
  Userprefs::Instance().SetPlayerName(Userprefs::Instance().GetPlayerName());
  Hide(MainMenuManager::Instance().playerNamePanel);
}

void PlayerName::OnClickEditBtn() { Clicked("EditProfile:Edit"); }

void PlayerName::OnClickProfileCrossBtn() { Clicked("EditProfile:Cross"); }

void PlayerName::UpdateTrophies() { TrophyCount->text = std::to_string(Userprefs::GetTrophies()); }

void RateUsPopup::Describe(Schema<RateUsPopup>& schema) {
  using Self = RateUsPopup;
  schema.RequiredFields<&Self::starsBtn, &Self::stars, &Self::rateBtn, &Self::laterBtn>();
  schema.Operations<&Self::OnClickRateNow, &Self::OnClickLater, &Self::OnClickStar,
                    &Self::OnClickThanksForFeedbackOKBtn>();
}

void RateUsPopup::OnEnable() {
  // OnClickStar adds to the delay, so each opening starts again from the base value.
  openUrlDelay = 0.2f;
  if (Userprefs::Instance().isRateUsDone || Userprefs::Instance().GetValue("RateUs", false))
    return Object().SetActive(false);
  ReportEvent("GamePlay:RateUsPopup:Show");
}

void RateUsPopup::OpenStore() {
  Device::OpenLink(Userprefs::ANDROID_RATEUS_LINK());
  Object().SetActive(false);
}

void RateUsPopup::OnClickRateNow() {
  ReportEvent("GamePlay:RateUsPopup:RateNow");
  MarkRated();
  OpenStore();
}

void RateUsPopup::OnClickLater() {
  ReportEvent("GamePlay:RateUsPopup:Later");
  Object().SetActive(false);
}

// The index is the number of stars, counted from 1; more than the list holds makes at() throw.
void RateUsPopup::OnClickStar(int index) {
  ReportEvent(fmt::format("GamePlay:RateUsPopup:{}StarClicked", index));
  for (int i = 0; i < index; ++i) {
    Show(stars.at(i));
    openUrlDelay += 0.2f;
  }
  // Locks the row after the first tap, since a second would lengthen the delay and schedule the
  // store again.
  for (const Ref<Button>& star : starsBtn) star->interactable = false;
  Hide(rateBtn, laterBtn);
  // Three stars or more lead to the store: 3 stars wait 0.2 + 3 * 0.2 = 0.8 s, time for the lit
  // stars to be seen. Fewer lead to the thanks panel and are not recorded as rated, so the popup
  // can ask again.
  if (index > 2) {
    MarkRated();
    return CallLater<&RateUsPopup::OpenStore>(openUrlDelay);
  }
  Show(UIManager::Instance().thanksForFeedbackPanel);
  Object().SetActive(false);
}

void RateUsPopup::OnClickThanksForFeedbackOKBtn() {
  ReportEvent("GamePlay:ThanksForFeedbackPopup:OkClicked");
  Hide(UIManager::Instance().thanksForFeedbackPanel);
}

}  // namespace game
