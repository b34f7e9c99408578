#pragma once

#include <functional>

namespace engine {

/// The way back to the main thread, and to a later frame.
class MainThread {
 public:
  /// From any thread: `work` runs at the start of the next frame, in the order of posting.
  static void Post(std::function<void()> work);

  static void RunPosted();
  static void DropPosted();
};

}  // namespace engine
