/*
 * Writes what the app shows to PNG files, or times how long its frames take. Film and Bench both
 * step the driver frame by frame and let a winning bot act while a level is running. Bench puts
 * its figures into the answer instead of a file.
 */
#include <numeric>

#include "drive/bot/bot.h"
#include "drive/commands.h"
#include "engine/render/gl/state.h"
#include "engine/render/gl/vertex_array.h"
#include "engine/render/graphics.h"
#include "engine/ui/drawing.h"

namespace drive {
namespace {

using namespace engine;

void Screenshot(Call& call) {
  call.driver.App();
  call.driver.NeedGraphics();
  Graphics::Screenshot().SavePng(call.words[0]);
}

void Film(Call& call) {
  constexpr int kColumns = 6;
  // At least one shot, so that the sheet is never empty, and at most 60, which makes ten rows.
  const int count = std::clamp(static_cast<int>(call.Number(1)), 1, 60);
  call.driver.App();
  call.driver.NeedGraphics();

  const glm::ivec2 cell = call.driver.GetOptions().size;
  // The row count rounds up: 7 shots give (7 - 1) / 6 + 1 = 2 rows, while 4 shots give one row of
  // only 4 columns.
  Image sheet(cell * glm::ivec2(std::min(count, kColumns), (count - 1) / kColumns + 1), kBlack);
  Bot bot(call.driver, Bot::Style::Win);
  for (int shot = 0; shot < count; ++shot) {
    // Time starts again at zero for each shot, so SECONDS is the wait before every shot, the first
    // included.
    for (double time = 0; time < call.Seconds(2); time += Driver::kFrameSeconds) {
      if (Bot::IsLevelRunning()) bot.Act();
      call.driver.Frame();
    }
    sheet.Paste(Graphics::Screenshot(), cell * glm::ivec2(shot % kColumns, shot / kColumns));
  }
  sheet.SavePng(call.words[0]);
}

double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Sorts its own copy and takes the value at a rounded-down index: for 10 values the 50th
// percentile is at 9 * 50 / 100 = 4, the fifth smallest. There must be at least one value.
double Percentile(std::vector<double> values, int percent) {
  std::ranges::sort(values);
  return std::round(values[(values.size() - 1) * percent / 100] * 1000) / 1000;
}

// The counts are reset first, so that they describe this frame alone. Finish waits for the
// graphics work to end, so a time taken around this covers the drawing and not just the handing
// over of commands.
void DrawAndFinish() {
  gl::DrawCount::Current() = {};
  Graphics::DrawFrame();
  gl::Finish();
}

void Bench(Call& call) {
  const long frames = std::max(std::lround(call.Seconds(0) / Driver::kFrameSeconds), 1L);
  const bool draws = call.words[1] != "none";  // Without drawing, only the simulation is timed.
  call.driver.App();
  double firstMs = 0;
  if (draws) {
    call.driver.NeedGraphics();
    Graphics::SetQuality(app::ParseQuality(call.words[1]));
    // It builds the meshes and shaders, and paints what is to be painted ahead, as a loading screen would.
    firstMs = Milliseconds([] {
      DrawAndFinish();
      // The limit ends the warm-up even if the painting never reports that it is done.
      for (int drawing = 0; drawing < 100 && IsPaintingAhead(); ++drawing) DrawAndFinish();
    });
  }

  std::vector<double> simMs;
  std::vector<double> frameMs;
  gl::DrawCount most;
  Bot bot(call.driver, Bot::Style::Win);
  for (long frame = 0; frame < frames; ++frame) {
    if (Bot::IsLevelRunning()) bot.Act();
    simMs.push_back(Milliseconds([&] { call.driver.Frame(); }));
    if (!call.driver.IsRunning()) Fail("the app has quit");
    frameMs.push_back(simMs.back() + (draws ? Milliseconds(DrawAndFinish) : 0));
    const gl::DrawCount& drawn = gl::DrawCount::Current();
    // The two maxima are kept apart and may come from different frames.
    most = {std::max(most.calls, drawn.calls), std::max(most.triangles, drawn.triangles)};
  }
  const double simMsMean = std::accumulate(simMs.begin(), simMs.end(), 0.0) / simMs.size();
  call.answer.update({{"simMs", Percentile(simMs, 50)},
                      {"simMsMean", std::round(simMsMean * 1000) / 1000},
                      {"simMsMax", Percentile(simMs, 100)}});
  if (!draws) return;
  call.answer.update({{"frameMs", Percentile(frameMs, 50)},
                      {"frameMsP99", Percentile(frameMs, 99)},
                      {"frameMsMax", Percentile(frameMs, 100)},
                      {"drawCalls", most.calls},
                      {"triangles", most.triangles},
                      {"firstFrameMs", std::round(firstMs)}});
}

const Commands commands{
    {"screenshot FILE", Screenshot}, {"film FILE COUNT SECONDS", Film}, {"bench SECONDS fast|full|none", Bench}};

}  // namespace
}  // namespace drive
