#pragma once

#include <map>

#include "engine/model/model.h"
#include "engine/render/renderer.h"
#include "engine/render/world/geometry.h"

namespace engine {

/// Shows a model. Each joint of the model follows the nearest object of its name: below this one, else below its
/// parent, else below its grandparent. A joint without an object stays at rest.
class ModelRenderer : public Renderer {
 public:
  static void Describe(Schema<ModelRenderer>& schema);

  Ref<Model> model;

  /// Makes the meshes of the models below `root` that show while it is active now, rather than in their first drawing.
  /// A hidden one, which may never show, keeps its memory until it does.
  static void MakeMeshesAhead(const SceneObject& root);
  /// The same for every copy of a template built later, whose models are the same assets: it is built once, and never
  /// woken.
  static void MakeMeshesAhead(const Template& source);
  /// Lets go of the meshes, and their geometry, that nothing has asked for since Model::BeginUse.
  static void ForgetUnusedMeshes();

  /// From now on shows the model of `source`, frozen in the pose that it has now, as if its object were this one.
  void BakePoseOf(const ModelRenderer& source);

  Shape GetShape(const View& view, Detail detail) override;

 private:
  /// Makes the meshes of its model that it needs at `detail`, if need be.
  void MakeMeshes(Detail detail) const;
  /// Where each joint has taken its vertices.
  std::vector<Mat4> JointMatrices(const Mesh& mesh);
  void Bind(const Mesh& mesh);

  Ref<Model> boundModel_;
  const Mesh* boundMesh_ = nullptr;
  std::vector<Ref<SceneObject>> joints_;
  std::optional<std::map<std::string, Mat4>> bakedPose_;  ///< In this object's space.
  std::vector<Mat4> posedBy_;
  Geometry posed_;
  FarOff farOff_;  ///< A thing that moves chooses its mesh here.
};

}  // namespace engine
