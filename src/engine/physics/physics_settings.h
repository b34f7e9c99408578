#pragma once

#include <map>

#include "engine/content/content.h"

namespace engine {

/// The content "Physics".
class PhysicsSettings : public Asset {
 public:
  static void Describe(Schema<PhysicsSettings>& schema);

  Vec3 gravity{0, -9.81f, 0};

  /// The layer matrix: for a layer, those that it passes through unnoticed. It holds both ways.
  std::map<std::string, LayerMask> ignores;

  bool Meet(Layer a, Layer b) const { return !ignored_[a.index].Contains(b) && !ignored_[b.index].Contains(a); }

 private:
  void IndexLayers(const Node& node);

  std::array<LayerMask, LayersAndTags::kMaxLayers> ignored_;
};

}  // namespace engine
