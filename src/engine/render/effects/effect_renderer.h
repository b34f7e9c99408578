#pragma once

#include "engine/render/renderer.h"
#include "engine/render/world/geometry.h"

namespace engine {

/// An unlit renderer that makes its triangles anew for each picture.
class EffectRenderer : public Renderer {
 public:
  static void Describe(Schema<EffectRenderer>& schema);

  EffectRenderer();

  Shape GetShape(const View& view, Detail detail) final;

 private:
  /// Adds to empty geometry, in the world's space.
  virtual void Build(Geometry& geometry, const View& view) const = 0;

  void Prepare(const Node& node);

  bool additive_ = false;
  bool onTop_ = false;
  int order_ = 0;
  Geometry geometry_;
};

}  // namespace engine
