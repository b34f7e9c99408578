/*
 * Keeps one engine run at a time over the shipped content and steps it by hand in frames of a
 * sixtieth of a second, so game time passes only when a test asks.
 */
#include "support/engine_fixture.h"

#include "app/app.h"

namespace support {

using namespace engine;

EngineTest::EngineTest() : content(app::ContentFolders()) { Relaunch(); }

EngineTest::~EngineTest() {
  // The run ends before the log is checked, so errors from its shutdown count.
  run.reset();
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

Ref<SceneObject> EngineTest::Spawn(const std::string& yaml) {
  content.Add("Spawned", yaml);
  return Instantiate("Spawned");
}

void EngineTest::Frames(int count) {
  for (int i = 0; i < count; ++i) run->Frame(1.0 / 60);
}

// Rounds to whole frames: 0.5 seconds is 30 frames, 0.005 is none.
void EngineTest::Pass(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

void EngineTest::Relaunch(const engine::Run::Options& options) {
  // emplace destroys the old run before it builds the new one, so the two never overlap.
  run.emplace(content, options);
  app::UseLocalProviders();
}

testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance) {
  return testing::ResultOf(
      "distance from " + testing::PrintToString(expected),
      [expected](Vec3 actual) { return glm::distance(actual, expected); }, testing::Le(tolerance));
}

}  // namespace support

void glm::PrintTo(const vec2& value, std::ostream* out) { *out << fmt::format("({}, {})", value.x, value.y); }

void glm::PrintTo(const vec3& value, std::ostream* out) {
  *out << fmt::format("({}, {}, {})", value.x, value.y, value.z);
}
