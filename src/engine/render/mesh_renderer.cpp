/*
 * EditMesh only sets a flag, and the next GetShape passes the mesh on once, however many edits
 * came before.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/content/schema.h"

namespace engine {
namespace {

const Registered<MeshRenderer> registered;

}  // namespace

Mesh& MeshRenderer::EditMesh() {
  // Set as the reference is handed out, so a later change through a kept one needs another call.
  edited_ = true;
  return mesh_;
}

Renderer::Shape MeshRenderer::GetShape(const View&, Detail) {
  if (std::exchange(edited_, false)) geometry_.Assign(mesh_);
  return {&geometry_, Object().LocalToWorld()};
}

}  // namespace engine
