#pragma once

#include "game/core/prelude.h"

namespace game {

/// Copies of data assets, for whoever must not change the shared one.
struct DataAssetExtension {
  template <class T>
  static std::unique_ptr<T> Clone(Ref<T> asset) {
    if (asset) return Content::Copy(*asset);
    Log::Error("The asset to clone was null: returning a default {}", TypeName(typeid(T)));
    return std::make_unique<T>();
  }
};

}  // namespace game
