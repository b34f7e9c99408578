#pragma once

#include "game/progression/customization/customization_data.h"

namespace engine {
class Picture;
class ScrollView;
}  // namespace engine

namespace game {

class CustomBtn;
enum class RewardsType;

/// The wardrobe's scene: a tab for each slot, a row of its items, and the child wearing them.
class CustomizationManager : public CustomizationData {
 public:
  static void Describe(Schema<CustomizationManager>& schema);
  static Ref<CustomizationManager> Instance() { return *instance_; }

  Template itemPrefab;
  std::vector<Ref<Picture>> mainBtns;  ///< By slot.
  Ref<Sprite> selectedMainSprite;
  Ref<Sprite> unSelectedMainSprite;
  Ref<SceneObject> ContentHolder;
  Ref<ScrollView> scroller;
  Ref<Sprite> selectedSpriteUnlocked;
  Ref<Sprite> selectedSpriteLocked;
  Ref<Sprite> unSelectedSprite;
  int curActivePart = static_cast<int>(CustomTypes::Accessories);
  int curActiveVariationID = 0;
  std::vector<Ref<CustomBtn>> curActiveBtnList;

  void OnClickTypeBtn(int index);
  void ShowVariationData(int index);
  void LoadDefaultVariations() { ShowVariationData(curActivePart); }
  void OnClickItemButton(int id);
  void OnClickCashButton();
  void OnClickVideoButton();
  void AssignCurrentActiveVariation(int id) { curActiveVariationID = id; }
  void OnClickCrossBtn();
  void SetCameraPosition(Ref<Transform> target, float moveDuration);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override;

  CustomTypes ActiveType() const { return static_cast<CustomTypes>(curActivePart); }
  ItemVariations& ActiveEntry() { return EntryOf(ActiveType(), curActiveVariationID); }
  std::string ItemPath(int id) const;
  void UserReward(RewardsType reward);
  void ClaimReward();
  /// Owns and wears the active item, and shows it so.
  void TakeActiveItem();
  /// An item that the player owns: worn, or one that a tap puts on.
  void ShowOwned(CustomBtn& button, bool worn) const;
  void Pose(int id);
  Routine CloseLoading();

  static inline PerRun<Ref<CustomizationManager>> instance_;
};

}  // namespace game
