#include "drive/driver.h"

#include "drive/commands.h"

namespace drive {

Driver::Driver(Options options) : options_(std::move(options)), content_({app::ContentFolder()}) {}

Driver::~Driver() = default;

Json Driver::Execute(const std::string& line) try {
  const std::vector<std::string> words = SplitWords(line);
  if (words.empty()) return nullptr;
  Json answer = {{"ok", true}};
  Commands::Run(*this, words, answer);
  return answer;
} catch (const std::exception& error) {
  return {{"ok", false}, {"error", error.what()}};
}

app::App& Driver::App() {
  if (!app_) Fail("the app is not running");
  return *app_;
}

void Driver::Launch() {
  if (app_) Fail("the app is already running");
  app_ =
      std::make_unique<app::App>(content_, engine::Run::Options{.seed = options_.seed, .windowPixels = options_.size});
}

void Driver::Quit() {
  App();
  app_.reset();
}

void Driver::NeedGraphics() {
  if (!window_) window_.emplace(engine::Window::Options{.size = options_.size, .offscreen = true});
  engine::Graphics::SetQuality(options_.quality);
}

void Driver::Frame() { App().Run().Frame(kFrameSeconds); }

void Driver::Wait(double seconds) {
  for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) Frame();
}

void Driver::Until(const std::function<bool()>& done, double timeout, const std::string& what) {
  App();
  for (long frames = std::lround(timeout / kFrameSeconds); !done(); --frames) {
    if (frames <= 0) Fail("timed out after {} s waiting for {}", timeout, what);
    Frame();
  }
}

}  // namespace drive
