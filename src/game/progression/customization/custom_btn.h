#pragma once

#include "game/core/prelude.h"

namespace engine {
class Button;
class Label;
class Picture;
}  // namespace engine

namespace game {

struct ItemVariations;

/// One item in the wardrobe's row.
class CustomBtn : public Component {
 public:
  static void Describe(Schema<CustomBtn>& schema);

  Ref<SceneObject> lockedObj;
  Ref<SceneObject> tickObj;
  Ref<Picture> icon;
  Ref<Picture> background;
  Ref<Button> itemBtn;
  Ref<SceneObject> watchAdBtn;
  Ref<SceneObject> coinClaimBtn;
  Ref<Label> priceText;  ///< On the coin button.
  int itemID = 0;

  void AssignListener();
  void OnItemClicked(int index);
  /// Shows the way to buy it that the coins allow, and makes a tap on the item take that way.
  void UpdateCashValue(const ItemVariations& variation);
  void DeactivateAllBtns();
  void OnClickCashBuyBtn();
  void OnClickWatchAdBuyBtn();

 private:
  void ShowCoinsClaimBtn();
  void ShowWatchAdBtn();
};

}  // namespace game
