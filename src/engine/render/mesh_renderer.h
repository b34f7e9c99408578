#pragma once

#include "engine/render/renderer.h"
#include "engine/render/world/geometry.h"

namespace engine {

/// Shows a mesh that is made at run time, in its object's space.
class MeshRenderer : public Renderer {
 public:
  const Mesh& GetMesh() const { return mesh_; }

  /// For changing it, as often as every frame. Its sections and bounds need not be filled in.
  Mesh& EditMesh();

  Shape GetShape(const View& view, Detail detail) override;

 private:
  Mesh mesh_;
  Geometry geometry_;
  bool edited_ = false;
};

}  // namespace engine
