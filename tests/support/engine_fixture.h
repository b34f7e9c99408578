#pragma once

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/content/library.h"
#include "engine/content/schema.h"
#include "engine/run/run.h"
#include "engine/scene/scene_manager.h"

namespace support {

/// A run of the engine over the shipped content, with no scene loaded. It fails on any error left in the log.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  /// Wakes an object written as content.
  engine::Ref<engine::SceneObject> Spawn(const std::string& yaml);

  /// The same, for its first component of a type.
  template <class T>
  engine::Ref<T> Spawn(const std::string& yaml) {
    return Spawn(yaml)->GetComponentInChildren<T>(engine::Include::Hidden);
  }

  /// At 60 frames a second.
  void Frames(int count = 1);
  void Pass(double seconds);

  /// Quits and starts a new run.
  void Relaunch(const engine::Run::Options& options = {});

  engine::LogCapture log;
  engine::ContentLibrary content;
  std::optional<engine::Run> run;
};

/// Matches a Vec3 that lies within `tolerance` of `expected`.
testing::Matcher<engine::Vec3> IsNear(engine::Vec3 expected, float tolerance = 1e-3f);

}  // namespace support

namespace glm {

void PrintTo(const vec2& value, std::ostream* out);
void PrintTo(const vec3& value, std::ostream* out);

}  // namespace glm
