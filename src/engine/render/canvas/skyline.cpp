/*
 * Packs rectangles by keeping just the upper outline of what is taken, as steps that together span
 * the page. Fit looks for a place and changes nothing; Take then raises the outline there, so a
 * place must be taken before the next Fit.
 */
#include "engine/render/canvas/skyline.h"

#include <algorithm>

namespace engine {

Skyline::Skyline(glm::ivec2 size) : size_(size), steps_{{0, size.x, 0}} {}

std::optional<glm::ivec2> Skyline::Fit(glm::ivec2 size) const {
  std::optional<glm::ivec2> best;
  for (std::size_t first = 0; first < steps_.size(); ++first) {
    const int x = steps_[first].x;
    // The steps run left to right, so none after this one has room either.
    if (x + size.x > size_.x) break;
    int y = 0;
    for (std::size_t step = first; step < steps_.size() && steps_[step].x < x + size.x; ++step) {
      y = std::max(y, steps_[step].height);
    }
    // A strict comparison keeps the leftmost of equally low places.
    if (y + size.y <= size_.y && (!best || y < best->y)) best = glm::ivec2(x, y);
  }
  return best;
}

void Skyline::Take(glm::ivec2 corner, glm::ivec2 size) {
  const int end = corner.x + size.x;
  std::vector<Step> steps;
  steps.reserve(steps_.size() + 2);
  for (const Step& step : steps_) {
    if (step.x + step.width <= corner.x || step.x >= end) {
      steps.push_back(step);
      continue;
    }
    if (step.x < corner.x) steps.push_back({step.x, corner.x - step.x, step.height});
    // Of the steps overlapped, one alone starts at or before the corner, so the new step is added
    // once. On an empty page 10 wide, taking 4 x 3 at the origin leaves {0, 4, 3} and {4, 6, 0}.
    if (step.x <= corner.x) steps.push_back({corner.x, size.x, corner.y + size.y});
    if (step.x + step.width > end) steps.push_back({end, step.x + step.width - end, step.height});
  }
  // Neighbours of the same height are one step.
  steps_.clear();
  for (const Step& step : steps) {
    if (!steps_.empty() && steps_.back().height == step.height) {
      steps_.back().width += step.width;
    } else {
      steps_.push_back(step);
    }
  }
}

}  // namespace engine
