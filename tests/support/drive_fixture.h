#pragma once

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/base/log.h"
#include "support/temp_folder.h"

namespace support {

/// The whole game under pipkin-drive, on a fresh data folder. It fails on any error left in the log.
class DriveTest : public testing::Test {
 protected:
  DriveTest();
  ~DriveTest() override;

  /// Runs commands, one a line, and gives the last answer. A command that fails ends the test.
  drive::Json Do(const std::string& script);

  /// The error of a command that is meant to fail; empty if it succeeds.
  std::string ErrorOf(const std::string& command);

  engine::LogCapture log;
  TempFolder dataFolder;
  drive::Driver driver;
};

}  // namespace support
