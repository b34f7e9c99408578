#pragma once

#include <cstddef>

namespace engine {

/// The handlers that all events of static storage hold now, those of owners that are gone but not yet swept
/// included: for tests that look for handlers left behind.
std::size_t RunEventHandlerCount();

}  // namespace engine
