#pragma once

#include "bake/layers.h"

namespace bake {

/// The finished sound: as long as its recipe says, at the common loudness, without clipping or a click at either end.
std::vector<std::int16_t> Mix(const Sound& sound);

}  // namespace bake
