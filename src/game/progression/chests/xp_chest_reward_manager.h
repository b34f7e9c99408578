#pragma once

#include "engine/animation/animator.h"
#include "game/core/saved/saved.h"
#include "game/progression/chests/chest_tables.h"

namespace game {

class CoinsAI;
class SetTarget;

enum class ChestTypes { TrophyRoad, ChapterComplete };

/// A card out of a chest, or a line of praise.
class Chest_RewardUI : public Component {
 public:
  static void Describe(Schema<Chest_RewardUI>& schema);

  Ref<Picture> itemIcon;
  Ref<Label> valueText;

  void SetUI(Ref<Sprite> picture, const std::string& value);
  void SetText(const std::string& value) { tween::Text(valueText, value, 0.5f); }
  void SetChapterIcon();
};

/// Marks the card of a new chapter.
class Chest_RewardUIChapter : public Component {};

/// The screen on which a chest is opened, a card at each tap.
class XPChestRewardManager : public Component {
 public:
  static void Describe(Schema<XPChestRewardManager>& schema);

  ChestTypes type{};
  Ref<XPReward> chests;
  Ref<CoinChestReward> coin_SO;
  Ref<GemChestReward> gem_SO;
  Ref<PowerUpChestReward> powerup_SO;
  Ref<AbilitiesChestReward> ability_SO;
  Template rewardCard;
  Template abilityReward;
  Template chapterCard;
  std::vector<Ref<SceneObject>> gridPositions;
  Ref<SceneObject> abilityRewardGrid;
  Ref<Button> openChestBtn;
  Ref<Button> claimChestBtn;
  Ref<Label> counterText;
  Ref<SceneObject> spawnPoint;  ///< The cards are its children.
  Ref<SceneObject> cardStopPoint;
  Ref<SceneObject> chapterUnlockPopup;
  Ref<SceneObject> chapterCardTarget;
  Ref<Animator> chestAnimator;
  float shakeDuration = 5;  ///< The chest's idle rocking, while it waits for a tap.
  float shakeStrength = 5;  ///< Degrees.
  int shakeVibrato = 10;
  Ref<SceneObject> ChestBox;
  Ref<SceneObject> chestTargetPosition;
  Ref<PanelParticles> burstParticle;
  Ref<SceneObject> confettiEffect;
  Ref<Picture> FadingImage;
  Ref<SceneObject> LevelUpHeading;
  Vec2 LevelUpHeadingPosition{0};  ///< Where it goes, from the middle.
  float moveDuration = 0.2f;
  Ease easeType = Ease::Linear;
  Ref<SceneObject> Glow_Bg;
  Ref<Picture> imageToFade;
  float fadeDuration_BG = 0.1f;
  float chestScale = 1;
  Ref<CoinsAI> coinBurst;
  Ref<SetTarget> gemBurst;

  /// Before each showing. From then on the chest is owed to the player.
  void Init(const XPRewardItem* item, int index);
  /// Owes the chest of that index before it shows, so that quitting meanwhile loses nothing.
  void Owe(int index);
  void OnClickOpenChest();
  void InstantiateRewards();
  void OnClickClaimBtn();

  /// Pays the rest of a chest that the player left half opened.
  void PayWhatIsOwed();

 private:
  void OnEnable() override;
  void PlayIntro();
  Routine ThrowCard(int position);
  Routine ThrowChapterCard();
  Routine ShowAbilityPoints();
  void FillCard(Chest_RewardUI& card, ChestRewardTypes kind) const;
  int AmountOf(ChestRewardTypes kind) const;
  void Credit(int position);
  void Report(std::string_view what) const;
  Saved<int> OwedChest() const { return Saved<int>(fmt::format("Chest_{}_Owed", type), -1); }
  Saved<int> CardsPaid() const { return Saved<int>(fmt::format("Chest_{}_Paid", type)); }

  std::vector<ChestRewardTypes> cards_;
  int index_ = -1;
  int nextCard_ = 0;
  Sequence intro_;
  Tween shake_;
};

/// Relays the event of the chest's opening clip.
class XPChestEvent : public Component {
 public:
  static void Describe(Schema<XPChestEvent>& schema) { schema.Operations<&XPChestEvent::InstantiateReward>(); }

  void InstantiateReward() { Object().GetComponentInParent<XPChestRewardManager>()->InstantiateRewards(); }
};

}  // namespace game
