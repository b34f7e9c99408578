#include "engine/model/model.h"

#include "engine/content/schema.h"

namespace engine {
namespace {

const Registered<Model> registered;

}  // namespace

void Model::Describe(Schema<Model>&) {}

const Mesh& Model::GetMesh(Detail detail) const {
  std::unique_ptr<Mesh>& mesh = meshes_[static_cast<int>(detail)];
  if (!mesh) mesh = std::make_unique<Mesh>();
  return *mesh;
}

}  // namespace engine
