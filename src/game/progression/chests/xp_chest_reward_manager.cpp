/*
 * Deals out a chest's cards one by one and credits each as it lands. Init loads the cards and
 * records the chest as owed, OnEnable sets the scene, OnClickOpenChest starts the opening
 * animation and InstantiateRewards throws the next card. ThrowCard then shows the open button
 * again or, after the last card, goes on to the ability points and the claim button. OwedChest and
 * CardsPaid keep track along the way, so PayWhatIsOwed can credit the remaining cards of an
 * interrupted chest.
 */
#include "game/progression/chests/xp_chest_reward_manager.h"

#include "game/core/economy/economy_manager.h"
#include "game/core/saved/userprefs.h"
#include "game/player/powerups/catalogue/powerups_status_so.h"
#include "game/progression/rewards/tr_ui_manager.h"
#include "game/ui/effects/coin_bursts.h"
#include "game/ui/menu/chapter_manager.h"
#include "game/ui/panel_support.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

using Card = ChestRewardTypes;

const Registered<XPChestRewardManager, XPChestEvent, Chest_RewardUI, Chest_RewardUIChapter> registered;

}  // namespace

void Chest_RewardUI::Describe(Schema<Chest_RewardUI>& schema) {
  schema.Fields<&Chest_RewardUI::itemIcon, &Chest_RewardUI::valueText>();
}

void Chest_RewardUI::SetUI(Ref<Sprite> picture, const std::string& value) {
  itemIcon->sprite = picture;
  valueText->text = value;
}

void Chest_RewardUI::SetChapterIcon() {
  const int chapter = Userprefs::Instance().levelPrefs.currentChapter;
  SetUI(ChapterManager::Instance().GetChapterSprite(chapter), ChapterManager::Instance().GetChapterName(chapter));
}

void XPChestRewardManager::Describe(Schema<XPChestRewardManager>& schema) {
  using Self = XPChestRewardManager;
  schema.RequiredFields<&Self::type, &Self::chests, &Self::coin_SO, &Self::gem_SO, &Self::rewardCard,
                        &Self::abilityReward, &Self::chapterCard, &Self::gridPositions, &Self::abilityRewardGrid,
                        &Self::openChestBtn, &Self::claimChestBtn, &Self::counterText, &Self::spawnPoint,
                        &Self::cardStopPoint, &Self::chapterUnlockPopup, &Self::chapterCardTarget, &Self::chestAnimator,
                        &Self::ChestBox, &Self::chestTargetPosition, &Self::burstParticle, &Self::confettiEffect,
                        &Self::FadingImage, &Self::coinBurst, &Self::gemBurst, &Self::LevelUpHeading, &Self::Glow_Bg,
                        &Self::imageToFade>();
  // FillCard and Credit use powerup_SO unchecked, so a chest with a power-up card needs it;
  // ability_SO may stay unset.
  schema.Fields<&Self::powerup_SO, &Self::ability_SO, &Self::shakeDuration, &Self::shakeStrength, &Self::shakeVibrato,
                &Self::LevelUpHeadingPosition, &Self::moveDuration, &Self::easeType, &Self::fadeDuration_BG,
                &Self::chestScale>();
  schema.Operations<&Self::OnClickOpenChest, &Self::OnClickClaimBtn>();
}

void XPChestRewardManager::Init(const XPRewardItem* item, int index) {
  // A null item gives an empty chest, which goes straight to the ability points.
  cards_ = item ? item->rewardTypes : std::vector<Card>();
  index_ = index;
  nextCard_ = 0;
  Owe(index);
  counterText->text = std::to_string(cards_.size());
  // Places show for listed cards other than chapters: coins, gems, chapter gives places 0 and 1.
  for (int i = 0; i < std::ssize(gridPositions); ++i)
    SetShown(i < std::ssize(cards_) && cards_[i] != Card::Chapter, gridPositions[i]);
}

// Both are written together: a count left from the last chest would make PayWhatIsOwed skip cards
// of this one.
void XPChestRewardManager::Owe(int index) {
  OwedChest() = index;
  CardsPaid() = 0;
}

void XPChestRewardManager::OnEnable() {
  Report("PanelOpen");
  PlayEffectSound(SoundNames::Chestopen);
  ShowWallet(true);
  DestroyChildren(*spawnPoint);
  DestroyChildren(*abilityRewardGrid);
  Show(openChestBtn, ChestBox, counterText->Object().Parent());
  Hide(claimChestBtn, burstParticle);
  Rect::Of(*ChestBox).SetAnchoredPosition(Vec2(0));
  shake_ = tween::Shake(ChestBox, tween::Property::Rotation, {0, 0, shakeStrength}, shakeDuration, shakeVibrato)
               .Loops(Tween::kForever, LoopType::Yoyo);
  PlayIntro();
}

void XPChestRewardManager::PlayIntro() {
  intro_.Complete();  // The last chest's, which would leave the backdrop dim.
  // The backdrop's own colour is kept as the fade's goal before it is dimmed.
  const Color lit = std::exchange(imageToFade->color, Color{0.5f, 0.5f, 0.5f, 1});
  const Ref<Rect> heading = Rect::Of(*LevelUpHeading);
  heading->SetAnchoredPosition(Vec2(0));
  ChestBox->SetLocalScale(0);
  openChestBtn->Object().SetLocalScale(0);
  Glow_Bg->SetLocalScale(0);
  // The appended steps run one after another; Insert puts the fade at 0.5 s on the same timeline,
  // whatever runs then.
  intro_ = Sequence(this)
               .Append(tween::Scale(LevelUpHeading, 1.2f, 0.15f))
               .AppendInterval(0.1f)
               .Append(tween::Scale(LevelUpHeading, 1, 0.15f))
               .Append(tween::MoveAnchored(heading, LevelUpHeadingPosition, moveDuration).WithEase(easeType))
               .Append(tween::Scale(ChestBox, chestScale, 0.3f))
               .Append(tween::Scale(openChestBtn->Object(), 1, 0.3f))
               .Append(tween::Scale(Glow_Bg, 1, 0.3f))
               .Insert(0.5, tween::Value(imageToFade, imageToFade->color, lit, fadeDuration_BG).WithEase(Ease::Linear));
}

void XPChestRewardManager::OnClickOpenChest() {
  // A killed shake stops at the angle it had reached, so the box is then set upright.
  shake_.Kill();
  ChestBox->SetLocalEulerAngles(Vec3(0));
  Report("OpenChestClicked");
  PlayEffectSound(SoundNames::UIClick);
  chestAnimator->SetTrigger("openChest");
  // Hidden until ThrowCard has put the card down, so cards come one at a time.
  Hide(openChestBtn);
  // For the first card only; afterwards the box is already there.
  if (nextCard_ == 0) tween::Move(ChestBox, chestTargetPosition->Position(), 0.5f).WithEase(Ease::Linear);
}

void XPChestRewardManager::InstantiateRewards() {
  if (nextCard_ >= std::ssize(cards_)) {
    StartRoutine(ShowAbilityPoints());
    return;
  }
  const int position = nextCard_++;
  // nextCard_ has moved on already: with 3 cards, the first gives position 0 and 2 left.
  const int left = std::ssize(cards_) - nextCard_;
  counterText->text = std::to_string(left);
  SetShown(left > 0, counterText->Object().Parent());
  ShowAfresh(burstParticle);
  PlayEffectSound(SoundNames::Sparkle);
  StartRoutine(cards_[position] == Card::Chapter ? ThrowChapterCard() : ThrowCard(position));
}

Routine XPChestRewardManager::ThrowCard(int position) {
  const Ref<SceneObject> card = Instantiate(rewardCard, spawnPoint);
  FillCard(*card->GetComponent<Chest_RewardUI>(), cards_[position]);
  tween::Move(card, cardStopPoint->Position(), 0.2f);
  tween::Scale(card, 1.2f, 0.2f).WithEase(Ease::InOutBounce);
  tween::Spin(card, {0, 360, 0}, 0.2f).WithEase(Ease::Linear);
  // The waits follow the tweens: 0.2 s to the stop point and 0.2 s of rest, then 0.2 s to the grid
  // and 0.1 s to settle.
  co_await Seconds(0.4f);
  tween::Move(card, gridPositions.at(position)->Position(), 0.2f);
  co_await Seconds(0.2f);
  tween::Scale(card, 1, 0.1f).From(1.3f).WithEase(Ease::OutBounce);
  PlayEffectSound(SoundNames::ButtonPop);
  co_await Seconds(0.1f);
  card->SetPosition(gridPositions[position]->Position());  // The banner may have moved the places meanwhile.
  // Paid here, on landing. If the routine is cut off earlier, the card still counts as owed.
  Credit(position);
  if (cards_[position] == Card::Gems) gemBurst->PlayParticle();
  if (cards_[position] == Card::Coins) {
    Show(coinBurst);
    coinBurst->StartAnim(nullptr, EconomyManager::Instance().GetCoinImageTransform(), card);
  }
  if (nextCard_ < std::ssize(cards_)) {
    Show(openChestBtn);
  } else {
    co_await ShowAbilityPoints();
  }
}

Routine XPChestRewardManager::ThrowChapterCard() {
  constexpr float kFadeSeconds = 3.5f;
  // The earlier cards are credited by now and a chapter card pays nothing, so no debt is left.
  // This path does not bring back the open button, so a chapter card has to be the chest's last.
  OwedChest().Delete();
  Hide(ChestBox);
  Show(chapterUnlockPopup, FadingImage);
  tween::Fade(FadingImage, 0, kFadeSeconds).WithEase(Ease::Linear);
  const Ref<SceneObject> card = Instantiate(chapterCard, spawnPoint);
  card->GetComponent<Chest_RewardUI>()->SetChapterIcon();
  // The card's part takes 1.4 + 0.8 + 0.2 + 0.2 = 2.6 s, so it is over before the 3.5 s fade.
  Sequence(card)
      .Append(tween::Move(card, cardStopPoint->Position(), 0.2f))
      .Join(tween::Scale(card, 1.2f, 0.2f).WithEase(Ease::InOutBounce))
      .Join(tween::Spin(card, {0, 1080, 0}, 1.4f).WithEase(Ease::Linear))
      .AppendInterval(0.8f)
      .Append(tween::Scale(card, 0.75f, 0.2f))
      .Append(tween::Move(card, chapterCardTarget->Position(), 0.2f))
      .AppendCallback([] { PlayEffectSound(SoundNames::ButtonPop); });
  co_await Seconds(kFadeSeconds);
  Hide(FadingImage);
  Show(confettiEffect);
  UIManager::Instance().ShowChapterScreen();
}

Routine XPChestRewardManager::ShowAbilityPoints() {
  std::vector<std::string> points;
  if (ability_SO) points = ability_SO->GetAbilityPoints(index_);
  for (const std::string& point : points) {
    co_await Seconds(0.25f);
    Instantiate(abilityReward, abilityRewardGrid)->GetComponent<Chest_RewardUI>()->SetText(point);
  }
  // The cards are all credited at this point, so a break during the points costs nothing.
  OwedChest().Delete();
  Show(claimChestBtn);
}

// The tables answer -1 for a missing row; as 0 it can't take currency away. Card and credit both
// read this, so they agree. Any kind but Gems reads the coin table.
int XPChestRewardManager::AmountOf(Card kind) const {
  return std::max(
      0, kind == Card::Gems ? gem_SO->GetGemsAmountToDisplay(index_) : coin_SO->GetCoinsAmountToDisplay(index_));
}

void XPChestRewardManager::FillCard(Chest_RewardUI& card, Card kind) const {
  if (kind == Card::Gems) card.SetUI(gem_SO->GetSprite(), std::to_string(AmountOf(kind)));
  if (kind == Card::Coins) card.SetUI(coin_SO->GetSprite(), std::to_string(AmountOf(kind)));
  // A power-up's card reads the catalogue's name for it, which is written for players, not the kind's own word.
  if (kind == Card::Powerups)
    card.SetUI(powerup_SO->GetSprite(index_),
               PowerupsStatus_SO::powerups().RowOf(powerup_SO->GetPowerUpType(index_)).name);
}

void XPChestRewardManager::Credit(int position) {
  const Card kind = cards_[position];
  // Counted before it is paid, so that an interruption between the two can't pay a card twice.
  CardsPaid() = position + 1;
  if (kind == Card::Gems || kind == Card::Coins) {
    const int amount = AmountOf(kind);
    AddCurrency(kind == Card::Gems ? TR_RewardTypes::Gems : TR_RewardTypes::Coins, amount);
    Report(fmt::format("Claim:{}:{}", kind, amount));
  } else if (kind == Card::Powerups) {
    const PowerUps power = powerup_SO->GetPowerUpType(index_);
    if (power == PowerUps::None) return;
    GrantPowerUp(power);
    Report(fmt::format("Claim:{}:{}", kind, power));
  }
}

// With 4 cards and 2 paid, positions 2 and 3 are credited without any show. The debt is cleared
// first, so a second call finds nothing. index_ and cards_ are overwritten, so this must not run
// while a chest is being opened.
void XPChestRewardManager::PayWhatIsOwed() {
  index_ = OwedChest();
  if (index_ < 0) return;
  OwedChest().Delete();
  // A recorded index past the table is dropped.
  if (index_ >= std::ssize(chests->economy)) return;
  cards_ = chests->economy[index_].rewardTypes;
  for (int position = std::max(0, CardsPaid().Get()); position < std::ssize(cards_); ++position) Credit(position);
}

// The rewards were credited as the cards landed; this button just leaves the screen.
void XPChestRewardManager::OnClickClaimBtn() {
  Report("ContinueClicked");
  Object().SetActive(false);
  type == ChestTypes::TrophyRoad ? TR_UIManager::Instance().OnChestClosed() : UIManager::Instance().ShowChapterScreen();
}

void XPChestRewardManager::Report(std::string_view what) const { ReportEvent(fmt::format("Chest:{}:{}", type, what)); }

}  // namespace game
