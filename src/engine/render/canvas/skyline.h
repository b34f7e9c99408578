#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

/// Packs rectangles into a page of fixed size, each resting as low as it can on those before it.
class Skyline {
 public:
  explicit Skyline(glm::ivec2 size);

  glm::ivec2 Size() const { return size_; }

  /// The corner at which a rectangle of that size would rest, with its top as low as it can be, then leftmost.
  std::optional<glm::ivec2> Fit(glm::ivec2 size) const;

  /// Takes the room that Fit gave.
  void Take(glm::ivec2 corner, glm::ivec2 size);

 private:
  struct Step {
    int x;
    int width;
    int height;  ///< Of what is taken below it.
  };

  glm::ivec2 size_;
  std::vector<Step> steps_;  ///< Left to right, side by side across the page.
};

}  // namespace engine
