#pragma once

#include "game/core/generic_singleton.h"
#include "game/ui/widgets.h"

namespace game {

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

  void Init(int totalCount);
};

/// The menu's chapters, and which of their levels are bonus levels.
class ChapterManager : public GenericSingleton<ChapterManager> {
 public:
  static void Describe(Schema<ChapterManager>& schema);

  std::vector<Ref<ChapterInfo>> chapters;
  std::vector<Ref<Sprite>> chapterSprites;

  void Init();

  /// `chapNum` counts from 0 and `level` from 1.
  bool CheckBonus(int chapNum, int level) const;
  Ref<Sprite> GetChapterSprite(int chapNum) const { return chapterSprites.at(chapNum); }
  int GetLevelCount(int chapNum) const;
  std::string GetChapterName(int chapNum) const;
};

}  // namespace game
