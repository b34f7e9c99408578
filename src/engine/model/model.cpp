/*
 * Reads a model's part tree and rig, checks them together, and builds a mesh per level of detail
 * when one is asked for. A list of holders and a counter, both kept per run, decide how long
 * meshes stay: BeginUse moves the counter on, GetMesh stamps the model with it, and ForgetUnused
 * empties the models with an older stamp.
 */
#include "engine/model/model.h"

#include <algorithm>

#include "engine/base/lifetime/per_run.h"
#include "engine/base/text/text.h"
#include "engine/content/schema.h"
#include "engine/model/assembly.h"

namespace engine {
namespace {

// Vertices keep joint indices as std::uint8_t, which ends at 255.
constexpr std::size_t kMostJoints = 255;

const Registered<Model> registered;

/// Which models hold meshes, and how many times of use have begun.
struct MeshUse {
  std::vector<Ref<const Model>> holders;
  std::uint64_t time = 0;
};

PerRun<MeshUse> meshUse;

void CheckJoint(const std::string& name, const Skeleton& skeleton, const Location& where) {
  if (skeleton.Find(name)) return;
  std::vector<std::string_view> known;
  for (const Mesh::Joint& joint : skeleton.Joints()) known.push_back(joint.name);
  throw DataError(where, fmt::format("the model's rig has no joint '{}'{}", name, Suggestion(name, known)));
}

/// Finds what a part cannot tell by itself.
void CheckInPlace(const Part& part, const Skeleton& skeleton, bool onBall) {
  if (!onBall && (!part.on.empty() || (part.shape && part.shape->NeedsSurface()))) {
    throw DataError(part.where, "this must be among the parts of a ball");
  }
  if (!part.joint.empty()) CheckJoint(part.joint, skeleton, part.where);
  if (part.bend) CheckJoint(part.bend->to, skeleton, part.where);
  if (part.shape) {
    for (const std::string& joint : part.shape->Joints()) CheckJoint(joint, skeleton, part.where);
  }
  // A surface counts for everything beneath it, however deep, as placement hands it down the same
  // way.
  for (const Part& below : part.parts) CheckInPlace(below, skeleton, onBall || (part.shape && part.shape->Surface()));
}

}  // namespace

void Model::Describe(Schema<Model>& schema) {
  schema.Extends<Part>();
  schema.Fields<&Model::rig_>();
  schema.AfterRead<&Model::Prepare>();
}

void Model::Prepare(const Node& node) {
  if (rig_) skeleton_ = Skeleton(rig_);
  if (skeleton_.Joints().size() > kMostJoints) node.Fail("a rig can have {} joints at most", kMostJoints);
  CheckInPlace(*this, skeleton_, false);
}

const Mesh& Model::GetMesh(Detail level) const {
  // Stamped even if the mesh exists, or ForgetUnused would drop one still in use.
  askedIn_ = meshUse->time;
  std::optional<Mesh>& mesh = meshes_[static_cast<int>(level)];
  if (!mesh) {
    // Tested before the mesh is stored, so that a model with both levels is listed once.
    if (std::ranges::none_of(meshes_, &std::optional<Mesh>::has_value)) meshUse->holders.emplace_back(*this);
    mesh = Assemble(PlaceParts(*this, skeleton_, level), skeleton_);
  }
  return *mesh;
}

bool Model::Holds(const Mesh& mesh) const {
  return std::ranges::any_of(meshes_, [&](const std::optional<Mesh>& held) { return held && &*held == &mesh; });
}

void Model::BeginUse() { ++meshUse->time; }

void Model::ForgetUnused() {
  std::erase_if(meshUse->holders, [](const Ref<const Model>& model) {
    if (!model) return true;
    if (model->askedIn_ == meshUse->time) return false;
    // Ends every reference that GetMesh gave out for this model. The next GetMesh builds anew and
    // lists the model again.
    model->meshes_ = {};
    return true;
  });
}

}  // namespace engine
