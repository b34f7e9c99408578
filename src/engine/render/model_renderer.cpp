#include "engine/render/model_renderer.h"

#include <algorithm>

#include "engine/base/lifetime/per_run.h"
#include "engine/content/schema.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

constexpr int kJointSearchLevels = 3;

const Registered<ModelRenderer> registered;

struct SharedGeometry {
  Ref<Model> model;
  Geometry geometry;
};

PerRun<std::unordered_map<const Mesh*, SharedGeometry>> sharedGeometries;

Geometry& GeometryOf(const Ref<Model>& model, const Mesh& mesh) {
  SharedGeometry& shared = (*sharedGeometries)[&mesh];
  if (shared.model != model) {
    shared.model = model;
    shared.geometry.Assign(mesh);
  }
  return shared.geometry;
}

bool IsScene(const SceneObject& object) { return !object.Parent() && object.IsActive(); }

/// The objects below which joints are looked for, nearest first.
std::vector<Ref<SceneObject>> JointRoots(SceneObject& owner) {
  std::vector<Ref<SceneObject>> roots;
  for (Ref root = owner; root && !IsScene(*root) && roots.size() < kJointSearchLevels; root = root->Parent()) {
    roots.push_back(root);
  }
  return roots;
}

/// Generous enough for any pose, and for the shadow.
Bounds ReachOf(const Mesh& mesh, std::span<const Mat4> joints) {
  Bounds reach;
  for (const Mat4& joint : joints) reach.Add(mesh.bounds.Transformed(joint));
  return Bounds::Around(reach.Center(), reach.Size() + reach.Size().y);
}

}  // namespace

void ModelRenderer::Describe(Schema<ModelRenderer>& schema) {
  schema.Extends<Renderer>();
  schema.Fields<&ModelRenderer::model>();
  schema.Shorthand<&ModelRenderer::model>();
}

void ModelRenderer::BakePoseOf(const ModelRenderer& source) {
  model = source.model;
  bakedPose_.emplace();
  // Only the mesh knows which objects are joints, and it is not built unless it is drawn: so take the whole rig.
  const std::vector<Ref<SceneObject>> roots = JointRoots(source.Object());
  const auto rig = std::ranges::find_if(roots, [](const auto& root) { return root->ChildCount() > 0; });
  if (rig == roots.end()) return;
  const Mat4 intoSource = glm::inverse(source.Object().LocalToWorld());
  (*rig)->AnyInTree(Include::Hidden, [&](SceneObject& joint) {
    bakedPose_->try_emplace(joint.name, intoSource * joint.LocalToWorld());
    return false;
  });
}

void ModelRenderer::MakeMeshesAhead(const SceneObject& root) {
  const std::optional<Quality> quality = Graphics::KnownQuality();  // Where nothing has been drawn, it makes both.
  for (const Ref<ModelRenderer>& renderer : root.GetComponentsInChildren<ModelRenderer>(Include::Active)) {
    if (renderer->model) renderer->MakeMeshes(quality ? DetailOf(*quality) : Detail::Fine);
  }
}

void ModelRenderer::MakeMeshesAhead(const Template& source) { MakeMeshesAhead(*source.Build()); }

void ModelRenderer::ForgetUnusedMeshes() {
  Model::ForgetUnused();
  // The address of a mesh that was let go is only compared.
  std::erase_if(*sharedGeometries,
                [](const auto& entry) { return !entry.second.model || !entry.second.model->Holds(*entry.first); });
}

Renderer::Shape ModelRenderer::GetShape(const View& view, Detail detail) {
  if (!model) return {};
  MakeMeshes(detail);
  if (detail == Detail::Fine && !still) {
    const Vec3 centre = Object().LocalToWorld() * Vec4(model->GetMesh(Detail::Fine).bounds.Center(), 1);
    if (farOff_.Update(view, centre)) detail = Detail::Coarse;
  }
  const Mesh& mesh = model->GetMesh(detail);
  if (mesh.joints.empty()) {
    // A still thing is drawn in a batch, which chooses for itself.
    const Mesh& coarse = model->GetMesh(Detail::Coarse);
    const bool offersCoarse = still && &mesh != &coarse && coarse.indices.size() < mesh.indices.size();
    return {.geometry = &GeometryOf(model, mesh),
            .placement = Object().LocalToWorld(),
            .farOff = offersCoarse ? &GeometryOf(model, coarse) : nullptr};
  }

  if (boundModel_ != model || boundMesh_ != &mesh) Bind(mesh);
  std::vector<Mat4> joints = JointMatrices(mesh);
  if (!Frustum(view.WorldToClip()).Touches(ReachOf(mesh, joints))) return {};
  if (joints != posedBy_) {
    posed_.Pose(mesh, joints);
    posedBy_ = std::move(joints);
  }
  return {.geometry = &posed_, .isPosed = true};
}

void ModelRenderer::MakeMeshes(Detail detail) const {
  // What is drawn fine is drawn coarse while far off, so it gets both at once, and changing later holds up no frame.
  model->GetMesh(Detail::Coarse);
  if (detail == Detail::Fine) model->GetMesh(Detail::Fine);
}

std::vector<Mat4> ModelRenderer::JointMatrices(const Mesh& mesh) {
  std::vector<Mat4> matrices(mesh.joints.size(), Object().LocalToWorld());
  for (std::size_t i = 0; i < matrices.size(); ++i) {
    const Mesh::Joint& joint = mesh.joints[i];
    if (bakedPose_) {
      if (bakedPose_->contains(joint.name)) matrices[i] *= bakedPose_->at(joint.name) * joint.fromRest;
    } else if (joints_[i]) {
      matrices[i] = joints_[i]->LocalToWorld() * joint.fromRest;
    }
  }
  return matrices;
}

void ModelRenderer::Bind(const Mesh& mesh) {
  boundModel_ = model;
  boundMesh_ = &mesh;
  posed_.Assign(mesh);
  posedBy_.clear();
  joints_.assign(mesh.joints.size(), nullptr);
  for (const Ref<SceneObject>& root : JointRoots(Object())) {
    for (std::size_t i = 0; i < joints_.size(); ++i) {
      if (!joints_[i]) joints_[i] = root->name == mesh.joints[i].name ? root : root->Find(mesh.joints[i].name);
    }
  }
}

}  // namespace engine
