#pragma once

#include "engine/base/text/node.h"

namespace engine {

class ContentLibrary;

/// `base` with `overrides` laid over it. Maps merge key by key, the word `none` takes a key away, and anything else
/// replaces what was there.
Node Overlay(const Node& base, const Node& overrides);

/// Lays every map that says `from` over the content that it names, and moves children given by a path into place.
Node Inherit(const Node& node, ContentLibrary& library);

}  // namespace engine
