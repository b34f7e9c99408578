#pragma once

#include "game/services/ga_manager.h"
#include "providers/analytics.h"

/// How the ads glue reports to the analytics service.
namespace game::ads {

using Action = providers::Analytics::AdAction;
using Kind = providers::Analytics::AdKind;

inline void Report(const std::string& path) { GAManager::Instance().NewDesignEvent("AdMob:" + path); }

inline void Report(const std::string& path, Action action, Kind kind, const std::string& placement) {
  Report(path);
  providers::Analytics::Current().SendAdEvent(action, kind, "admob", placement);
}

}  // namespace game::ads
