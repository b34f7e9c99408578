/*
 * Keeps the app, its log and the simulated world, and moves them on frame by frame for the
 * commands. Commands throw to fail, and Execute turns that into an answer. World settings outlive
 * the app and are handed to it at launch and whenever ApplyWorld is called.
 */
#include "drive/driver.h"

#include "drive/commands.h"
#include "engine/device/app_state.h"
#include "engine/device/device.h"
#include "providers/local/local_analytics.h"

namespace drive {

Driver::Driver(Options options) : options_(std::move(options)), content_(app::ContentFolders()) {}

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
  // Log and events start afresh before the app is built, so they take in its start too.
  log_.emplace();
  events_ = {};
  app_ = std::make_unique<app::App>(content_, engine::Run::Options{options_.seed, options_.size, world_.Now(),
                                                                   options_.dataFolder, options_.settingsFile});
  *providers::LocalAnalytics::remoteOverrides = world_.remote;
  providers::LocalAnalytics::DesignEventSent.Add([this](const std::string& path) { events_.sent.push_back(path); });
  ApplyWorld();
}

void Driver::ApplyWorld() {
  if (!app_) return;
  engine::Clock::SetCalendar(world_.Now());
  engine::Device::SimulateNetwork(world_.network);
  *providers::LocalAds::stock = world_.ads;
  *providers::LocalConsent::course = world_.consent;
  app_->Run().SetInBackground(!world_.focus);
}

void Driver::Quit() {
  // Called for its check: quitting fails if no app is running.
  App();
  app_.reset();
}

void Driver::NeedGraphics() {
  if (!window_) window_.emplace(engine::Window::Options{.size = options_.size, .offscreen = true});
  engine::Graphics::SetQuality(options_.quality);
}

void Driver::Frame() {
  // Counted without an app as well, so the next launch starts at the later time.
  ++world_.framesSinceClockSet;
  if (!app_) return;
  app_->Run().Frame(kFrameSeconds);
  // The app can thus be gone after any frame, and callers that go on using it must check.
  if (engine::AppState::IsQuitRequested()) Quit();
}

void Driver::Wait(double seconds) {
  // Rounds to whole frames: 0.5 s is 30, and less than half a frame is none.
  for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) Frame();
}

void Driver::Until(const std::function<bool()>& done, double timeout, const std::string& what) {
  App();
  // `done` is asked before the limit is checked, so a timeout of 0 still succeeds if it already
  // holds. One second allows 60 frames and 61 questions.
  for (long frames = std::lround(timeout / kFrameSeconds); !done(); --frames) {
    if (frames <= 0) Fail("timed out after {} s waiting for {}", timeout, what);
    Frame();
    // Keeps `done` from being asked about an app that is gone.
    if (!app_) Fail("the app quit before {}", what);
  }
}

}  // namespace drive
