#pragma once

#include "engine/model/part.h"
#include "engine/model/skeleton.h"

namespace engine {

/// A shape written as a group of rounded parts (see docs/models.md). Its mistakes are found when it is loaded.
class Model : public Asset, public Part {
 public:
  static void Describe(Schema<Model>& schema);

  /// Built when it is first asked for. It stays at the same address for as long as the model lives.
  const Mesh& GetMesh(Detail level) const;

 private:
  void Prepare(const Node& node);

  Template rig_;
  Skeleton skeleton_;
  mutable std::array<std::optional<Mesh>, 2> meshes_;
};

}  // namespace engine
