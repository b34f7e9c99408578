#pragma once

#include "engine/base/text/node.h"

namespace engine {

/// Keys, codes, addresses and remote values: the shipped defaults, with the user's own laid over them.
class Settings {
 public:
  /// Throws a DataError if `overrides` has a key that `defaults` lacks, or a value of another kind.
  static void Use(const Node& defaults, const Node& overrides);

  /// By a path such as "ads.bannerId". Throws if there is no such setting.
  static const Node& Get(std::string_view path);
};

}  // namespace engine
