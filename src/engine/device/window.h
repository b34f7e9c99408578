#pragma once

#include <memory>
#include <string>

#include "engine/base/math/math.h"

namespace engine {

/// The app's one window, with a current OpenGL ES 3 context for as long as it lives.
class Window {
 public:
  struct Options {
    std::string title;
    glm::ivec2 size{540, 960};
    bool offscreen = false;  ///< Needs no display and shows nothing.
  };

  /// What the desktop has said of the window since it was last asked.
  struct Status {
    bool closed = false;  ///< By its button, or by SIGTERM or SIGINT.
    bool minimised = false;
    bool lostFocus = false;
  };

  /// Throws, with a message for the user, if there is no display or no usable GL.
  explicit Window(const Options& options);
  ~Window();

  /// Hands what has happened to Input and Screen.
  Status Poll();

  /// Shows what has been drawn.
  void Present();

  glm::ivec2 Pixels() const;

 private:
  struct Handles;

  std::unique_ptr<Handles> handles_;
};

}  // namespace engine
