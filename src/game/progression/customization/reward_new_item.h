#pragma once

#include "game/core/prelude.h"
#include "game/progression/progression_types.h"

namespace engine {
class Animator;
class Button;
class Label;
class Picture;
class Sound;
class Sprite;
}  // namespace engine

namespace game {

enum class RewardsType;

/// An item that the chest can offer.
struct UnlockAbleItem {
  static void Describe(Schema<UnlockAbleItem>& schema);

  CustomTypes type{};
  int variationID = 0;
  bool canWatchAd = true;
  bool canBuy = true;
  int cashValue = 0;

  Ref<Sprite> Icon() const;
  /// Owned, and worn from the next level on.
  void SetAsUnlocked() const;
};

/// The new-item chest: it opens on the next item of its list that is not owned yet, for coins or a video.
class RewardNewItem : public Component {
 public:
  static void Describe(Schema<RewardNewItem>& schema);

  Ref<Picture> unlockItemImage;
  Ref<SceneObject> loseItBtn;
  Ref<Button> watchAdBtn;
  Ref<Button> buyCoinBtn;
  Ref<Label> priceText;  ///< On the coin button.
  Ref<SceneObject> rays;
  Ref<Sound> clip;
  Ref<Animator> chest;
  std::vector<UnlockAbleItem> unlockAbleItem;
  UnlockAbleItem currentItem;
  int currentItemIndex = 0;

  void PlayAnim();
  void OnClickCashBuy();
  void OnClickWatchAd();
  void OnClickLoseIt();
  void ShowLoseItBtn();
  void ChestAnimEvent();
  void PlaySound();

 private:
  void OnEnable() override;

  void Init();
  void UserReward(RewardsType reward);
  std::string ItemPath() const;
  void Close();
};

/// On the chest's model: its animation's events.
class ChestEvent : public Component {
 public:
  static void Describe(Schema<ChestEvent>& schema);

  Ref<RewardNewItem> item;

  void TriggerEvent();
  void PlayChestOpenSound();
};

}  // namespace game
