#pragma once

#include "engine/base/text/node.h"

namespace engine {

/// The value of a sum such as "2 * (1.5 - sin(30))": + - * / %, brackets, and sin, cos (of degrees), sqrt, abs and
/// floor. Throws a DataError that blames `where`.
double Calculate(std::string_view sum, const Location& where);

}  // namespace engine
