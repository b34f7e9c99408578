/*
 * Shows the unlocked power-ups as a scrolling list of buttons, built anew whenever the list is
 * enabled. Each button is named after its enum value, and that name travels through the tap
 * handler until ParseEnum turns it back into a kind. With stock left a tap starts the kind; with
 * none it stores the name in selectedAdPower_ and asks for a video, and Refill starts that kind
 * once the reward arrives.
 */
#include "game/ui/powerups/power_up_scroll_view.h"

#include "game/core/saved/userprefs.h"

namespace game {
namespace {

const Registered<PowerUPScrollView> registered;

constexpr int kIconChild = 1;
constexpr int kMarkerChild = 2;

// Null if the prefab has too few children or the child has no picture, so the icon is tested
// before use.
Ref<Picture> PictureOf(const SceneObject& button, int child) {
  return child < button.ChildCount() ? button.Child(child)->GetComponent<Picture>() : nullptr;
}

}  // namespace

void PowerUPScrollView::Describe(Schema<PowerUPScrollView>& schema) {
  using Self = PowerUPScrollView;
  schema.Extends<PowerUpPicker>();
  schema.RequiredFields<&Self::scrollRect, &Self::powerupButtonPrefab, &Self::scrollViewBackground, &Self::rowHeight,
                        &Self::maxHeight>();
}

void PowerUPScrollView::EnablePowerupList() {
  if (UnlockedCount() > 0) PopulatePowerupOptions();
  ShowIfOfUse();
}

void PowerUPScrollView::PopulatePowerupOptions() {
  // The exchange empties the member first, so it never holds buttons that are being destroyed.
  for (const Ref<SceneObject>& button : std::exchange(powerupButtons_, {})) button->Destroy();
  for (const PowerupData& entry : Unlocked()) {
    const Ref<SceneObject> button = Instantiate(powerupButtonPrefab, scrollRect->content->Object());
    button->name = EnumName(entry.powerupType);
    if (const Ref<Picture> icon = PictureOf(*button, kIconChild)) icon->sprite = entry.icon;
    UpdateCounterText(*button);
    button->GetComponent<Button>()->onClick.Add<&PowerUPScrollView::OnPowerupButtonClicked>(this, button->name, button);
    powerupButtons_.push_back(button);
  }
  // With rows of 100 and a maximum of 250, two buttons give a height of 200 and four give 250,
  // with the rest reached by scrolling.
  scrollRect->GetRect().size.y = std::min(rowHeight * powerupButtons_.size(), maxHeight);
  UpdateScrollViewBackground();
}

void PowerUPScrollView::UpdateScrollViewBackground() {
  // The background appears from the fourth unlocked kind on.
  scrollViewBackground->SetAlpha(UnlockedCount() > 3 ? 1 : 0);
  scrollRect->interactable = UnlockedCount() > 0;
}

void PowerUPScrollView::UpdateCounterText(SceneObject& button) {
  const bool needsVideo = Stock() <= 0;
  // The search includes hidden labels because the last line hides this one while there is stock,
  // and it must be found again when the stock runs out.
  const Ref<Label> label = button.GetComponentInChildren<Label>(Include::Hidden);
  if (label) label->text = needsVideo ? "AD" : "";
  SetShown(needsVideo, label, PictureOf(button, kMarkerChild));
}

void PowerUPScrollView::OnPowerupButtonClicked(const std::string& selectedPower, Ref<SceneObject> button) {
  if (Stock() <= 0) {
    selectedAdPower_ = selectedPower;
    return OnClickAdBtn();
  }
  Report("PowerUpBtn:" + selectedPower + ":Selected");
  GetSelectedPowerupType(selectedPower);
  UpdateCounterText(*button);
}

// Expects an exact enum name, as EnumName wrote it on the button: "Hop" starts PowerUps::Hop.
void PowerUPScrollView::GetSelectedPowerupType(const std::string& selectedPower) {
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): value() throws on an unknown name
  Start(ParseEnum<PowerUps>(selectedPower).value());
}

// The stock is set before the start, so the kind begins with 3 uses on the counter. The exchange
// forgets the stored name, so a later reward cannot start the same kind again by itself.
void PowerUPScrollView::Refill() {
  Userprefs::Instance().CurPowerUpUseCounter = kRefill;
  GetSelectedPowerupType(std::exchange(selectedAdPower_, "None"));
}

}  // namespace game
