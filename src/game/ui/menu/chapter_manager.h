#pragma once

#include "game/core/generic_singleton.h"
#include "game/ui/widgets.h"

namespace game {

enum class RewardsType;

/// The card of one chapter.
class ChapterInfo : public Component {
 public:
  static void Describe(Schema<ChapterInfo>& schema);

  int chapterNum = 0;
  bool containBonusLvl = false;
  int bonusCount = 0;
  Ref<Label> ChapterText;
  Ref<Picture> barFill;
  Ref<Label> levelCountText;
  Ref<SceneObject> lockedUI;
  Ref<SceneObject> unLockedUI;
  Ref<Shine> shiny;
  bool isPremiumChapter = false;
  int adsToWatch = 2;  ///< For a premium chapter. Any other takes one.
  Ref<Label> adsCountText;

  void Init(int totalCount);
  void ShowChapterLevels();
  void ShowChapterAd();

 private:
  void OnEnable() override;
  void ChapterRewardUser(RewardsType reward);
  void ShowLock();
  void Report(std::string_view what) const;
};

/// The menu's chapters, and which of their levels are bonus levels.
class ChapterManager : public GenericSingleton<ChapterManager> {
 public:
  static void Describe(Schema<ChapterManager>& schema);

  std::vector<Ref<ChapterInfo>> chapters;
  std::vector<Ref<Sprite>> chapterSprites;
  Ref<SceneObject> chapterLevelPanel;
  Ref<SceneObject> content;
  Ref<Label> gridTitle;
  int clickedChapter = -1;  ///< The one that a video was asked for.

  /// Shows a card for each chapter of the level sequence.
  void Init();
  void ShowChapterLevels(int chapNo);

  /// `chapNum` counts from 0 and `level` from 1.
  bool CheckBonus(int chapNum, int level) const;
  Ref<Sprite> GetChapterSprite(int chapNum) const { return chapterSprites.at(chapNum); }
  int GetLevelCount(int chapNum) const;
  std::string GetChapterName(int chapNum) const;

 private:
  void OnStart() override;
};

}  // namespace game
