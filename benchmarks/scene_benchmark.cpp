#include <benchmark/benchmark.h>

#include "engine/content/library.h"
#include "engine/content/schema.h"
#include "engine/run/run.h"

namespace engine {
namespace {

struct Orbiter : Component {
  static void Describe(Schema<Orbiter>& schema) { schema.Fields<&Orbiter::speed, &Orbiter::centre>(); }

  float speed = 1;
  Ref<Transform> centre;

  void OnFrame(float dt) override {
    angle_ += speed * dt;
    Object().SetLocalPosition(centre->Position() + YawDirection(angle_));
  }

 private:
  float angle_ = 0;
};

const Registered<Orbiter> registered;

/// 500 objects, of which 100 tick and refer to another.
const char* const kCrowd = R"(
children:
  Group$g:
    each: {g: 20}
    at: [$g, 0, 0]
    children:
      Mover$m: {each: {m: 5}, yaw: 30, Orbiter: {speed: 90, centre: Prop18}}
      Prop$p: {each: {p: 19}, at: [1, $p, 3], scale: 2}
)";

void CreateTemplateOf500Objects(benchmark::State& state) {
  ContentLibrary content({});
  content.Add("Crowd", kCrowd);
  Run run(content, {});
  content.Get("Crowd");
  for (auto _ : state) {
    const Ref<SceneObject> crowd = Instantiate("Crowd");
    state.PauseTiming();
    crowd->Destroy();
    run.Frame(0);
    state.ResumeTiming();
  }
}
BENCHMARK(CreateTemplateOf500Objects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
