/*
 * Starts real programs for tests, each with a temporary home folder and its output in a file
 * there, and polls for what they do. VirtualDisplay builds on this to run an X server and learn
 * its number from that output.
 */
#include "support/process.h"

#include <csignal>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {

bool Eventually(const std::function<bool()>& condition, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // The condition is asked at least once, even with a limit of 0.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ostringstream text;
  // A file that cannot be opened gives empty text, so output may be asked for before the child has
  // created its file.
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
  create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

Process::Process(const std::vector<std::string>& command, const Environment& environment) : id_(fork()) {
  if (id_ < 0) throw std::runtime_error("no process could be started");
  if (id_ > 0) return;

  prctl(PR_SET_PDEATHSIG, SIGKILL);
  const int output = open((home_ / "output").c_str(), O_WRONLY | O_CREAT, 0600);
  dup2(output, STDOUT_FILENO);
  dup2(output, STDERR_FILENO);
  // Cleared before `environment` is applied, so a test can still hand in a DISPLAY of its own.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
    unsetenv(name);
  setenv("HOME", home_.Path().c_str(), 1);
  for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);

  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  execvp(arguments[0], arguments.data());
  // Reached only if execvp fails. _exit skips the exit handlers and destructors copied from the
  // parent.
  _exit(127);
}

Process::~Process() {
  Signal(SIGKILL);
  Wait();
}

void Process::Signal(int signal) const {
  if (id_ > 0) kill(id_, signal);
}

int Process::Wait() {
  int status = 0;
  // Setting id_ to 0 makes a second Wait return 0 and keeps Signal from reaching a reused process
  // number.
  if (id_ > 0) waitpid(std::exchange(id_, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

VirtualDisplay::VirtualDisplay() : server_({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x1024x24"}) {
  // Among its grumbles the server prints the number that it has found free.
  std::string output;
  std::smatch line;
  // The newline is required so that a half-written number is not taken: "99" and its newline give
  // ":99".
  if (!Eventually([&] { return std::regex_search(output = server_.Output(), line, std::regex("(^|\n)([0-9]+)\n")); })) {
    throw std::runtime_error("Xvfb did not start: " + output);
  }
  name_ = ":" + line.str(2);
}

VirtualDisplay::~VirtualDisplay() {
  // SIGTERM lets the server remove its lock file, which the SIGKILL of ~Process would not.
  server_.Signal(SIGTERM);
  server_.Wait();
}

}  // namespace support
