#include "drive/commands.h"
#include "engine/render/gl/state.h"
#include "engine/render/gl/vertex_array.h"
#include "engine/render/graphics.h"

namespace drive {
namespace {

using namespace engine;

void Screenshot(Call& call) {
  call.driver.App();
  call.driver.NeedGraphics();
  Graphics::Screenshot().SavePng(call.words[0]);
}

double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> values, int percent) {
  std::ranges::sort(values);
  return std::round(values[(values.size() - 1) * percent / 100] * 1000) / 1000;
}

void DrawAndFinish() {
  gl::DrawCount::Current() = {};
  Graphics::DrawFrame();
  gl::Finish();
}

void Bench(Call& call) {
  const long frames = std::max(std::lround(call.Seconds(0) / Driver::kFrameSeconds), 1L);
  call.driver.App();
  call.driver.NeedGraphics();
  Graphics::SetQuality(app::ParseQuality(call.words[1]));
  const double firstMs = Milliseconds(DrawAndFinish);  // It builds the meshes and shaders.

  std::vector<double> simMs;
  std::vector<double> frameMs;
  gl::DrawCount most;
  for (long frame = 0; frame < frames; ++frame) {
    simMs.push_back(Milliseconds([&] { call.driver.Frame(); }));
    if (!call.driver.IsRunning()) Fail("the app has quit");
    frameMs.push_back(simMs.back() + Milliseconds(DrawAndFinish));
    const gl::DrawCount& drawn = gl::DrawCount::Current();
    most = {std::max(most.calls, drawn.calls), std::max(most.triangles, drawn.triangles)};
  }
  call.answer.update({{"simMs", Percentile(simMs, 50)},
                      {"frameMs", Percentile(frameMs, 50)},
                      {"frameMsP99", Percentile(frameMs, 99)},
                      {"drawCalls", most.calls},
                      {"triangles", most.triangles},
                      {"firstFrameMs", std::round(firstMs)}});
}

const Commands commands{{"screenshot FILE", Screenshot}, {"bench SECONDS fast|full", Bench}};

}  // namespace
}  // namespace drive
