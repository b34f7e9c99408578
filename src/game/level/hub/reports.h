#pragma once

#include <string_view>

#include "game/services/ga_manager.h"

/// What the hub tells analytics of a level in the saved chapter.
namespace game {

/// "GamePlay:Prank:Chapter1:Level2:" and `what`.
void ReportPrank(int level, std::string_view what);

/// The same with the status for `what`, and its progression event.
void ReportProgress(int level, ProgressionStatus status);

/// "GamePlay:Chapter1:Level2:Task1:" and `what`. `task` counts from 0.
void ReportTask(int level, int task, std::string_view what);

/// That a task has been done, and the next begins.
void ReportTaskChange(int level, int finishedTask);

}  // namespace game
