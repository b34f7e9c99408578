#pragma once

#include "game/core/prelude.h"
#include "game/progression/progression_types.h"

namespace engine {
class Button;
class Label;
class PanelParticles;
class Picture;
class Sprite;
}  // namespace engine

namespace game {

class CharacterCustomization;
enum class RewardsType;

/// A costume that won levels lead to.
struct CostumeItemData {
  static void Describe(Schema<CostumeItemData>& schema);

  CustomTypes type{};
  int variationID = 0;
  int requiredLevels = 1;
  Ref<Sprite> costume;
  Ref<Sprite> filler;

  bool isShown() const { return _isShown; }
  void isShown(bool shown);

  float LoadFillProgress() const;
  void SaveFillProgress(float fill) const;
  bool LoadIsShown() const;
  void SaveIsShown(bool shown) const;
  void InitializeShownState();
  bool isAlreadyUnlocked() const;
  /// Owned, worn from now on, and never offered again.
  void SetAsUnlocked();

 private:
  std::string Key(std::string_view what) const;

  bool _isShown = false;
};

class CostumesData : public Asset {
 public:
  static void Describe(Schema<CostumesData>& schema) { schema.Fields<&CostumesData::costumes>(); }

  std::vector<CostumeItemData> costumes;

  void ResetProgress();
};

/// The success screen's bar towards the next costume, and the popup that gives it.
class CostumesReward : public Component {
 public:
  static void Describe(Schema<CostumesReward>& schema);

  Ref<CostumesData> costumesData;
  Ref<Picture> costumeItem;
  Ref<Picture> filler;
  Ref<Label> progressText;
  Ref<SceneObject> claimCostumePanel;
  Ref<Button> watchAdBtn;
  Ref<SceneObject> freeClaimBtn;
  Ref<SceneObject> loseItBtn;
  Ref<Picture> costumeItemImage;
  Ref<Picture> costumeItemFiller;
  Ref<SceneObject> handTutorial;
  Ref<CharacterCustomization> pipkin;
  Ref<SceneObject> renderImage;
  Ref<SceneObject> claimAfterLoseItBtn;
  Ref<PanelParticles> confetti;
  int currentSkinsLevel = 0;

  /// One more level won: moves the bar on, and offers the costume when it is full.
  void UpdateCostumeFiller();
  /// Has the pictures of the costume that the bar will move towards painted ahead.
  void PaintNextCostumeAhead();
  void OnClickFreeClaimBtn();
  void OnClickWatchAd();
  void OnClickLoseIt();
  void ShowLoseItBtn();
  void AdsManager_RewardUser(RewardsType reward);

 private:
  void OnEnable() override;
  void OnStart() override;

  void LoadShownStates();
  /// The first that is neither won nor offered yet.
  CostumeItemData* NextCostume() const;
  void OpenClaimPanel();
  void Claim(bool byVideo);
  void ShowProgress(float fill);

  CostumeItemData* currentCostume_ = nullptr;
  Tween filling_;
  bool shownLoaded_ = false;
};

}  // namespace game
