/*
 * Reads the options, builds a driver and feeds it commands line by line from a script or standard
 * input, printing one line of JSON for each. The exit code is 1 if a script's command fails or an
 * exception reaches main.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "drive/driver.h"
#include "engine/base/log.h"

namespace {

int Serve(drive::Driver& driver, std::istream& commands, bool stopAtFailure) {
  for (std::string line; std::getline(commands, line);) {
    const drive::Json answer = driver.Execute(line);
    // Blank lines and comments get no answer.
    if (answer.is_null()) continue;
    // Bytes that are not valid UTF-8 are replaced, as dump would otherwise throw on them. endl
    // flushes, so a program that waits for the answer at the other end of a pipe gets it at once.
    std::cout << answer.dump(-1, ' ', false, drive::Json::error_handler_t::replace) << std::endl;
    // A script stops at its first failure, while standard input goes on after one.
    if (stopAtFailure && answer["ok"] == false) return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) try {
  app::KeepHeapLean();
  drive::Driver::Options options{.settingsFile = app::UserSettingsFile()};
  std::string size = "540x960";
  std::string quality = "full";
  std::string script;
  CLI::App arguments("Plays Pipkin without a window: a command a line in, a line of JSON out.", "pipkin-drive");
  arguments.add_option("--data-dir", options.dataFolder, "Where the game keeps its files")->required();
  arguments.add_option("--seed", options.seed, "The seed of chance")->capture_default_str();
  arguments.add_option("--size", size, "The screen's size in pixels")->capture_default_str();
  arguments.add_option("--quality", quality, "Of screenshots and previews")
      ->check(CLI::IsMember({"fast", "full"}))
      ->capture_default_str();
  arguments.add_option("script", script, "Commands to run instead of standard input")->check(CLI::ExistingFile);
  // Returns from main after a help request or a bad argument, before a driver exists.
  CLI11_PARSE(arguments, argc, argv);
  options.size = app::ParseSize(size);
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): value() throws on an unknown quality
  options.quality = app::ParseQuality(quality).value();

  engine::Log::ToConsole();
  drive::Driver driver(options);
  std::ifstream file(script);
  return Serve(driver, script.empty() ? std::cin : file, !script.empty());
} catch (const std::exception& error) {
  std::cerr << "pipkin-drive: " << error.what() << '\n';
  return 1;
}
