/*
 * Checks the content and answers with a list of problems, each with its file, line and cause.
 */
#include "drive/commands.h"
#include "engine/content/content.h"

namespace drive {
namespace {

using namespace engine;

void CheckContent(Call& call) {
  Json& problems = call.answer["problems"] = Json::array();
  const auto report = [&](const DataError& problem) {
    problems.push_back({{"file", problem.file}, {"line", problem.line}, {"what", problem.cause}});
  };
  // An error that is thrown ends the check, but is listed like the others.
  try {
    std::optional<Run> run;
    // Stands in for a running app's run until the check is over.
    if (!call.driver.IsRunning()) run.emplace(call.driver.Content(), Run::Options{});
    for (const DataError& problem : Content::Check()) report(problem);
  } catch (const DataError& problem) {
    report(problem);
  }
}

const Commands commands{{"check-content", CheckContent}};

}  // namespace
}  // namespace drive
