/*
 * Two small scene helpers: one combines still scenery on creation, the other instantiates a single
 * layout on start.
 */
#include "game/level/scenery/scene_utilities.h"

#include "engine/render/renderer.h"

namespace game {

const Registered<BatchOnInstantiate, EnvironmentTest> registered;

void BatchOnInstantiate::Describe(Schema<BatchOnInstantiate>& schema) {
  schema.Fields<&BatchOnInstantiate::originalPosition, &BatchOnInstantiate::batchRoots>();
}

// originalPosition plays no part here; the object moves there only when PlaceAtPosition is called.
void BatchOnInstantiate::OnCreate() {
  for (const Ref<SceneObject>& root : batchRoots) CombineStill(*root);
}

void EnvironmentTest::Describe(Schema<EnvironmentTest>& schema) {
  schema.RequiredFields<&EnvironmentTest::levelEnvironment>();
}

void EnvironmentTest::OnStart() {
  Log::Error("{}", levelEnvironment.LayoutName());
  Instantiate(levelEnvironment.LayoutName());
}

}  // namespace game
