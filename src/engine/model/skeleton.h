#pragma once

#include <optional>

#include "engine/content/content.h"
#include "engine/model/mesh.h"

namespace engine {

/// The joints that a model may bind its parts to: the objects of a template, where they stand at rest.
class Skeleton {
 public:
  Skeleton() = default;
  explicit Skeleton(const Template& rig);

  const std::vector<Mesh::Joint>& Joints() const { return joints_; }

  /// In a mirror image "HandR" stands for "HandL", and the other way round.
  std::optional<std::uint8_t> Find(const std::string& name, bool mirrored = false) const;

  Vec3 RestPosition(std::uint8_t joint) const { return glm::inverse(joints_[joint].fromRest)[3]; }

 private:
  std::vector<Mesh::Joint> joints_;
};

}  // namespace engine
