/*
 * Gathers work from any thread under a mutex and takes the whole batch out in one swap, to be run
 * or dropped.
 */
#include "engine/base/main_thread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/lifetime/ref.h"

namespace engine {
namespace {

std::mutex mutex;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> TakePosted() {
  const std::scoped_lock lock(mutex);
  return std::exchange(posted, {});
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
  const std::scoped_lock lock(mutex);
  posted.push_back(std::move(work));
}

void MainThread::RunPosted() {
  // The lock is already released here, so work may post more, which waits for the next call.
  for (const auto& work : TakePosted()) Guarded(nullptr, work);
}

void MainThread::DropPosted() { TakePosted(); }

}  // namespace engine
