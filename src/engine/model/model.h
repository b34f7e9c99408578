#pragma once

#include <memory>

#include "engine/content/content.h"
#include "engine/content/types.h"
#include "engine/model/mesh.h"

namespace engine {

struct Part;

/// A shape written as rounded parts (see docs/models.md). Its mistakes are found when it is loaded.
class Model : public Asset {
 public:
  static void Describe(Schema<Model>& schema);

  /// Built when it is first asked for. It stays at the same address for as long as the model lives.
  const Mesh& GetMesh(Detail detail) const;

 private:
  mutable std::array<std::unique_ptr<Mesh>, 2> meshes_;
};

}  // namespace engine
