#pragma once

#include "game/level/definition/level_records.h"

namespace game {

/// Has the scenery below its roots drawn in one go.
class BatchOnInstantiate : public Component {
 public:
  static void Describe(Schema<BatchOnInstantiate>& schema);

  Vec3 originalPosition{0};
  std::vector<Ref<SceneObject>> batchRoots;

  void PlaceAtPosition() { Object().SetPosition(originalPosition); }

 private:
  void OnCreate() override;
};

/// Creates a layout on its own, to try it out.
class EnvironmentTest : public Component {
 public:
  static void Describe(Schema<EnvironmentTest>& schema);

  EnvironmentData levelEnvironment;

 private:
  void OnStart() override;
};

}  // namespace game
