/*
 * Builds the names under which progress is sent to analytics, and sends them. The chapter is read
 * from the preferences at the moment of the call, so a report must be made before the saved
 * chapter moves on.
 */
#include "game/level/hub/reports.h"

#include "game/core/saved/userprefs.h"

namespace game {
namespace {

// Chapters and tasks count from 0 and get 1 added, while levels already count from 1.
std::string ChapterPart() { return fmt::format("Chapter{}", Userprefs::Instance().levelPrefs.currentChapter + 1); }
std::string LevelPart(int level) { return fmt::format("Level{}", level); }
std::string TaskPart(int task) { return fmt::format("Task{}", task + 1); }

}  // namespace

void ReportPrank(int level, std::string_view what) {
  GAManager::Instance().NewDesignEvent(fmt::format("GamePlay:Prank:{}:{}:{}", ChapterPart(), LevelPart(level), what));
}

void ReportProgress(int level, ProgressionStatus status) {
  // Only the design event says "Success"; the progression event below receives the status itself.
  ReportPrank(level, status == ProgressionStatus::Complete ? "Success" : EnumName(status));
  GAManager::Instance().NewProgressionEvent(status, "Progression", ChapterPart(), LevelPart(level));
}

void ReportTask(int level, int task, std::string_view what) {
  GAManager::Instance().NewDesignEvent(
      fmt::format("GamePlay:{}:{}:{}:{}", ChapterPart(), LevelPart(level), TaskPart(task), what));
}

void ReportTaskChange(int level, int finishedTask) {
  ReportTask(level, finishedTask, "Start");
  GAManager::Instance().NewProgressionEvent(ProgressionStatus::Start, ChapterPart(), LevelPart(level),
                                            TaskPart(finishedTask));
}

}  // namespace game
