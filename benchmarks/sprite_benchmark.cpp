#include <benchmark/benchmark.h>

#include "app/app.h"
#include "engine/content/library.h"
#include "engine/render/canvas/sprite_baker.h"
#include "engine/run/run.h"

namespace {

using namespace engine;

/// Paints a panel's sprite as it is first shown at full size, which the frame that shows it waits for.
void BakeSprites(benchmark::State& state, const char* name, Vec2 size) {
  ContentLibrary content(app::ContentFolders());
  const Run run(content, {});
  const Ref<Sprite> sprite = Sprite::Named(name);
  for ([[maybe_unused]] auto iteration : state) {
    const Bitmap bitmap = BakeSprite(*sprite, size, 1);
    state.counters["pixels"] = static_cast<double>(bitmap.pixels.size());
  }
}

BENCHMARK_CAPTURE(BakeSprites, Ribbon, "Theme/Ribbon", Vec2(1040, 270))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BakeSprites, Card, "Theme/Card", Vec2(720, 960))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BakeSprites, GreenButton, "Theme/Green", Vec2(340, 176))->Unit(benchmark::kMillisecond);

}  // namespace
