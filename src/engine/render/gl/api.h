#pragma once

// Only for the .cpp files of engine/render.
#include <GLES3/gl3.h>

#include "engine/render/gl/handle.h"

namespace engine::gl {

/// A new object of a kind that has a glGen... and a glDelete... function.
template <auto Generate, auto Delete>
Handle Make() {
  GLuint id = 0;
  Generate(1, &id);
  return {id, [](GLuint dying) { Delete(1, &dying); }};
}

}  // namespace engine::gl
