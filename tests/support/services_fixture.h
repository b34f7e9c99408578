#pragma once

#include <fstream>

#include "support/drive_fixture.h"

namespace support {

/// The game under pipkin-drive, with a view of what the outside services have been told.
class ServicesTest : public DriveTest {
 protected:
  std::vector<std::string> Events() { return Do("events")["events"]; }
  long Count(const std::string& event) { return std::ranges::count(Events(), event); }
  std::vector<std::string> Texts() { return Do("texts")["texts"]; }
  std::vector<std::string> LogLines() { return Do("log")["lines"]; }

  /// The records of one type in NAME.jsonl, over all runs.
  std::vector<drive::Json> Records(const std::string& name, const std::string& type) {
    std::vector<drive::Json> records;
    std::ifstream file(dataFolder / (name + ".jsonl"));
    for (std::string line; std::getline(file, line);) {
      if (drive::Json record = drive::Json::parse(line); record["type"] == type) records.push_back(std::move(record));
    }
    return records;
  }
};

}  // namespace support
