#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// Makes the scenery on and below its object a part of the navigation mesh: the solid colliders without a Rigidbody.
/// The mesh is built anew, when it is next needed, after any surface has been shown, hidden or moved.
class NavSurface : public Component {
 public:
  static void Describe(Schema<NavSurface>& schema);

  LayerMask layers = LayerMask::All();

  /// Call it after changing the scenery, if agents are to know.
  static void Rebuild();

  /// Builds the mesh at once if it is outdated, rather than when the first agent walks, which can be in the middle of
  /// play: a level calls it while its loading screen is still up.
  static void BuildNow();

  std::vector<Ref<Collider>> Scenery() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
