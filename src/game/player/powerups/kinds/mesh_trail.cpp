/*
 * Stamps copies of the child's current pose at a fixed interval and fades each one on its own.
 * Trail runs without end, takes hidden copies from the pool and starts one Fade for each. Fade
 * hides its copy when done, which frees it for reuse.
 */
#include "game/player/powerups/kinds/mesh_trail.h"

#include "game/player/powerups/kinds/object_pooler.h"

namespace game {

const Registered<MeshTrail> registered;

void MeshTrail::Describe(Schema<MeshTrail>& schema) {
  using Self = MeshTrail;
  schema.RequiredFields<&Self::skinnedMeshes, &Self::playerTransform>();
  schema.Fields<&Self::meshRefreshRate, &Self::objectPooler, &Self::shaderVarRef, &Self::shaderVarRate,
                &Self::shaderVarRefreshRate>();
}

void MeshTrail::TrailActive() {
  // A second Trail alongside the first would double the afterimages.
  if (!trail_.IsRunning()) trail_ = StartRoutine(Trail());
}

void MeshTrail::DisableObjects() {
  // This ends the Fade routines too, so the copies must be hidden below. Left shown, they would
  // count as in use for good.
  StopAllRoutines();
  if (!objectPooler) return;
  for (const Ref<SceneObject>& copy : objectPooler->GetAllPooledObjects(0)) SetActiveIfSet(copy, false);
}

Routine MeshTrail::Trail() {
  for (;;) {
    for (const Ref<ModelRenderer>& body : skinnedMeshes) {
      if (!body->IsActiveAndEnabled()) continue;  // A part of the wardrobe that is not worn.
      const Ref<SceneObject> copy = objectPooler->GetPooledObject(0);
      // No copy is free: this part is left out until the next refresh.
      if (!copy) continue;
      copy->SetActive(true);
      copy->SetPose(playerTransform->Position(), playerTransform->Rotation());
      const Ref<ModelRenderer> image = copy->GetComponent<ModelRenderer>();
      image->BakePoseOf(*body);
      StartRoutine(Fade(image));
    }
    co_await Seconds(meshRefreshRate);
  }
}

Routine MeshTrail::Fade(Ref<ModelRenderer> copy) {
  for (float value = 1; value > 0; value -= Clock::Delta() * shaderVarRate) {
    copy->GetMaterial().SetFloat(shaderVarRef, value);
    co_await Seconds(shaderVarRefreshRate);
  }
  copy->Object().SetActive(false);
}

}  // namespace game
