/*
 * Passes each line to one spdlog logger and to every living LogCapture, under a single mutex. That
 * mutex is why the sinks can be of spdlog's unlocked `_st` kind, and it also guards the captures'
 * lists. The logger starts without sinks, so until ToConsole or ToFile adds one, only captures
 * receive anything.
 */
#include "engine/base/log.h"

#include <mutex>
#include <utility>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace engine {
namespace {

constexpr std::size_t kMaxFileBytes = 1 << 20;

struct Outputs {
  std::mutex mutex;
  spdlog::logger logger{"log"};
  std::vector<LogCapture*> captures;
};

Outputs& TheOutputs() {
  static Outputs outputs;
  return outputs;
}

void AddSink(spdlog::sink_ptr sink, const std::string& pattern) {
  const std::scoped_lock lock(TheOutputs().mutex);
  spdlog::logger& logger = TheOutputs().logger;
  sink->set_pattern(pattern);
  logger.sinks().push_back(std::move(sink));
  // Flushes at every line from info up, so that the last ones before a crash are not left in a
  // buffer.
  logger.flush_on(spdlog::level::info);
  logger.set_error_handler([](const std::string&) {});  // A full disk costs log lines and nothing else.
}

}  // namespace

void Log::Write(Level level, const std::string& text) {
  // Indexed by Level, so it must keep the order of that enum.
  static constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  const std::scoped_lock lock(TheOutputs().mutex);
  // As a view, the text is logged as it stands; braces in it are not read as a format again.
  TheOutputs().logger.log(kLevels[static_cast<int>(level)], spdlog::string_view_t(text));
  for (LogCapture* capture : TheOutputs().captures) {
    capture->lines_.push_back(text);
    if (level == Level::Error) capture->errors_.push_back(text);
  }
}

void Log::ToConsole() {
  auto sink = std::make_shared<spdlog::sinks::stderr_sink_st>();
  sink->set_level(spdlog::level::warn);
  AddSink(sink, "%l: %v");
}

void Log::ToFile(const std::filesystem::path& file) {
  try {
    // At most about 2 MiB stay on disk: the current file of 1 MiB and one older one.
    AddSink(std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kMaxFileBytes, 1), "%Y-%m-%d %T.%e %l: %v");
  } catch (const spdlog::spdlog_ex& error) {
    // AddSink's lock is gone by now, which matters because Warning takes the same mutex and it is
    // not recursive.
    Warning("No log file is kept: {}", error.what());
  }
}

LogCapture::LogCapture() {
  const std::scoped_lock lock(TheOutputs().mutex);
  TheOutputs().captures.push_back(this);
}

LogCapture::~LogCapture() {
  const std::scoped_lock lock(TheOutputs().mutex);
  // Waits for a Write on another thread to finish, and leaves the list before the vectors it fills
  // are destroyed.
  std::erase(TheOutputs().captures, this);
}

std::vector<std::string> LogCapture::Lines() const {
  const std::scoped_lock lock(TheOutputs().mutex);
  return lines_;
}

std::vector<std::string> LogCapture::Errors() const {
  const std::scoped_lock lock(TheOutputs().mutex);
  return errors_;
}

std::vector<std::string> LogCapture::TakeErrors() {
  const std::scoped_lock lock(TheOutputs().mutex);
  return std::exchange(errors_, {});
}

}  // namespace engine
