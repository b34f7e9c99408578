#pragma once

#include "engine/model/mesh.h"
#include "engine/render/material.h"
#include "engine/render/view.h"

namespace engine {

class Geometry;

/// A component that can be seen. It costs nothing until a frame is drawn.
class Renderer : public Component {
 public:
  static void Describe(Schema<Renderer>& schema);

  /// What it asks to have drawn.
  struct Shape {
    Geometry* geometry = nullptr;  ///< Null for nothing.
    Mat4 placement{1};
    bool isPosed = false;        ///< Bent by joints.
    Geometry* farOff = nullptr;  ///< What a still thing may show instead while far off: fewer triangles.
  };

  bool castsShadow = true;

  /// A promise that it seldom moves, so that it is drawn in one go with its like and its shadow only once. It may
  /// still be hidden, faded, recoloured and moved.
  bool still = false;

  /// Its own copy: a change shows on no other renderer.
  Material& GetMaterial() { return look_; }

  /// An empty one stands for the default.
  void SetMaterial(Ref<Material> material);

  /// Asked only while drawing.
  virtual Shape GetShape(const View& view, Detail detail) = 0;

  /// Whether it is `still` and has not lately been drawn in another place than this.
  bool HasSettled(const Shape& shape);

 private:
  void TakeMaterial(const Node&) { SetMaterial(material_); }

  Ref<Material> material_;
  Material look_;
  std::optional<Mat4> lastPlacement_;
  double settlesAt_ = 0;
};

/// Marks every renderer at or below `root` as still, hidden ones too.
void CombineStill(SceneObject& root);

/// Does that to its object when it is created.
class Still final : public Component {
 private:
  void OnCreate() override { CombineStill(Object()); }
};

}  // namespace engine
