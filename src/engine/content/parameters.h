#pragma once

#include "engine/base/text/node.h"

namespace engine {

/// Works out every `$name`, `$(name)` and `=arithmetic` in `node` from the map `values`, and unrolls `each`.
Node Substitute(const Node& node, const Node& values);

/// A document without its `params`, which are substituted by `arguments` or by their defaults.
Node ApplyParameters(const Node& document, const Node& arguments, const Location& askedAt);

/// Whether one of the document's `params` has no default.
bool NeedsArguments(const Node& document);

}  // namespace engine
