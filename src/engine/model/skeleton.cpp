/*
 * Lists the objects below a template's root as joints, each with the transform from the root's
 * space at rest to its own.
 */
#include "engine/model/skeleton.h"

#include <algorithm>

namespace engine {

Skeleton::Skeleton(const Template& rig) {
  const std::unique_ptr<SceneObject> root = rig.Build();
  root->AnyInTree(Include::Hidden, [&](SceneObject& joint) {
    if (&joint != root.get())
      joints_.push_back({joint.name, glm::inverse(joint.LocalToWorld()) * root->LocalToWorld()});
    // False keeps the walk going through the whole tree.
    return false;
  });
}

std::optional<std::uint8_t> Skeleton::Find(const std::string& name, bool mirrored) const {
  if (mirrored && (name.ends_with('L') || name.ends_with('R'))) {
    // Without a twin it falls through to the name as given.
    if (const auto twin = Find(name.substr(0, name.size() - 1) + (name.ends_with('L') ? 'R' : 'L'))) return twin;
  }
  const auto found = std::ranges::find(joints_, name, &Mesh::Joint::name);
  if (found == joints_.end()) return std::nullopt;
  return static_cast<std::uint8_t>(found - joints_.begin());
}

}  // namespace engine
