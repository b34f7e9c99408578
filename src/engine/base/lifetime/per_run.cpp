/*
 * Stacks up clean-ups and unwinds them at the end of the run, before run events and posted work
 * are dropped.
 */
#include "engine/base/lifetime/per_run.h"

#include <vector>

#include "engine/base/lifetime/event.h"
#include "engine/base/main_thread.h"

namespace engine {
namespace {

std::vector<std::function<void()>> cleanUps;

}  // namespace

void AtEndOfRun(std::function<void()> cleanUp) { cleanUps.push_back(std::move(cleanUp)); }

void ForgetRun() {
  while (!cleanUps.empty()) {
    // Taken off the list before it runs, because it may queue another, which this loop then runs
    // too.
    const std::function<void()> cleanUp = std::move(cleanUps.back());
    cleanUps.pop_back();
    cleanUp();
  }
  EventBase::ClearRunEvents();
  MainThread::DropPosted();
}

}  // namespace engine
