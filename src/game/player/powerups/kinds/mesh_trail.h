#pragma once

#include "engine/render/model_renderer.h"
#include "game/core/prelude.h"

namespace game {

class ObjectPooler;

/// Leaves fading afterimages of the child behind it.
class MeshTrail : public Component {
 public:
  static void Describe(Schema<MeshTrail>& schema);

  float meshRefreshRate = 0.1f;    ///< Seconds between two afterimages.
  Ref<ObjectPooler> objectPooler;  ///< Its first pool holds them.
  std::vector<Ref<ModelRenderer>> skinnedMeshes;
  std::string shaderVarRef = "opacity";
  float shaderVarRate = 0.1f;
  float shaderVarRefreshRate = 0.05f;
  Ref<Transform> playerTransform;

  void TrailActive();

  /// Those that are fading go at once.
  void TrailStop() { DisableObjects(); }
  void DisableObjects();

 private:
  void OnDisable() override { DisableObjects(); }

  Routine Trail();
  Routine Fade(Ref<ModelRenderer> copy);

  RoutineHandle trail_;
};

}  // namespace game
