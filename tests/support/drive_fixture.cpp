/*
 * Runs scripts line by line on the driver, turns a failed command into an exception, and checks
 * the log for errors when the test ends.
 */
#include "support/drive_fixture.h"

#include "engine/base/text/text.h"

namespace support {

DriveTest::DriveTest() : driver({.dataFolder = dataFolder.Path(), .settingsFile = dataFolder / "settings.yaml"}) {}

DriveTest::~DriveTest() {
  // Quitting first lets errors logged during the shutdown count too.
  if (driver.IsRunning()) driver.Quit();
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

drive::Json DriveTest::Do(const std::string& script) {
  drive::Json last;
  for (const std::string_view line : engine::Split(script, '\n')) {
    const drive::Json answer = driver.Execute(std::string(line));
    // A line without an answer leaves the previous one as the result.
    if (answer.is_null()) continue;
    if (answer["ok"] == false)
      throw std::runtime_error(fmt::format("{}: {}", engine::Trim(line), answer.value("error", "")));
    last = answer;
  }
  return last;
}

std::string DriveTest::ErrorOf(const std::string& command) { return driver.Execute(command).value("error", ""); }

}  // namespace support
