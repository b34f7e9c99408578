#pragma once

#include "game/ui/widgets.h"

namespace game {

/// A chest.
struct XPRewardItem {
  static void Describe(Schema<XPRewardItem>& schema);

  Ref<Sprite> sprite;
};

/// A list of chests.
class XPReward : public Asset {
 public:
  static void Describe(Schema<XPReward>& schema);

  std::vector<XPRewardItem> economy;

  /// Null, with an error, for an index outside the list.
  const XPRewardItem* GetXPRewardItem(int index) const;
};

/// The screen on which a finished chapter's chest is opened, and gives up the card of the next chapter.
class XPChestRewardManager : public Component {
 public:
  static void Describe(Schema<XPChestRewardManager>& schema);

  Ref<Picture> ChestBox;
  Ref<Button> openChestBtn;
  Ref<SceneObject> chapterUnlockPopup;
  Ref<Picture> chapterCard;

  /// `index` is that of the chapter just finished.
  void Init(const XPRewardItem* item, int index);
  void OnClickOpenChest();

 private:
  void OnStart() override;
};

}  // namespace game
