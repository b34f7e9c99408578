/*
 * Times the creation of a template of 500 objects, and a frame in which ten copies of it are
 * alive. The template mixes still objects with ones that move each frame round another object,
 * found through a reference. Each benchmark makes its content and then a run on it, as
 * instantiating needs both.
 */
#include <benchmark/benchmark.h>

#include "engine/content/library.h"
#include "engine/content/schema.h"
#include "engine/run/run.h"
#include "engine/scene/tweens.h"

namespace engine {
namespace {

struct Orbiter : Component {
  static void Describe(Schema<Orbiter>& schema) { schema.Fields<&Orbiter::speed, &Orbiter::centre>(); }

  float speed = 1;
  // In the crowd this is Prop18, which the template lists after the movers that refer to it.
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
  // Fetched once before the loop, so that a first reading of the document is not timed as
  // creation.
  content.Get("Crowd");
  for (auto _ : state) {
    const Ref<SceneObject> crowd = Instantiate("Crowd");
    state.PauseTiming();
    crowd->Destroy();
    // The clearing up goes untimed, but it has to happen: otherwise each iteration would leave
    // another crowd behind in the run.
    run.Frame(0);
    state.ResumeTiming();
  }
}
BENCHMARK(CreateTemplateOf500Objects)->Unit(benchmark::kMillisecond);

void FrameOf5000Objects1000Ticking200Tweens(benchmark::State& state) {
  ContentLibrary content({});
  content.Add("Crowd", kCrowd);
  Run run(content, {});
  for (int crowd = 0; crowd < 10; ++crowd) {
    for (const Ref<SceneObject>& group : Instantiate("Crowd")->Children()) {
      // Ten crowds of 20 groups give the 200 tweens. They loop for ever, so the load is the same
      // however many frames are timed.
      tween::MoveLocal(group, {0, 5, 0}, 1).Loops(Tween::kForever, LoopType::Yoyo);
    }
  }
  for (auto _ : state) run.Frame(1.0 / 60);
}
BENCHMARK(FrameOf5000Objects1000Ticking200Tweens)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
