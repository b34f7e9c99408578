#include "engine/render/canvas/skyline.h"

#include <gtest/gtest.h>

#include "engine/base/math/random.h"

namespace engine {
namespace {

struct Placed {
  glm::ivec2 corner;
  glm::ivec2 size;

  bool Overlaps(const Placed& other) const {
    return corner.x < other.corner.x + other.size.x && other.corner.x < corner.x + size.x &&
           corner.y < other.corner.y + other.size.y && other.corner.y < corner.y + size.y;
  }
};

/// Places rectangles until many in a row do not fit, checking that each lies inside the page and on nothing else.
long PackUntilFull(Skyline& page, const std::function<glm::ivec2()>& next) {
  std::vector<Placed> placed;
  long area = 0;
  for (int misses = 0; misses < 30;) {
    const glm::ivec2 size = next();
    const std::optional<glm::ivec2> corner = page.Fit(size);
    if (!corner) {
      ++misses;
      continue;
    }
    misses = 0;
    const Placed rectangle{*corner, size};
    EXPECT_GE(corner->x, 0);
    EXPECT_GE(corner->y, 0);
    EXPECT_LE(corner->x + size.x, page.Size().x);
    EXPECT_LE(corner->y + size.y, page.Size().y);
    for (const Placed& other : placed) {
      if (rectangle.Overlaps(other)) {
        ADD_FAILURE() << "overlap at " << corner->x << "," << corner->y;
        return area;
      }
    }
    page.Take(*corner, size);
    placed.push_back(rectangle);
    area += long{size.x} * size.y;
  }
  return area;
}

TEST(Skyline, PacksPicturesOfMixedSizesDenselyWithoutOverlap) {
  // Mostly small pictures and glyphs, some cards and now and then a large one, as a screen of the game paints them.
  Random random(7);
  Skyline page({1024, 1024});
  const long area = PackUntilFull(page, [&] {
    const float kind = random.Range(0.0f, 1.0f);
    const int longest = kind < 0.7f    ? random.Range(12, 64)
                        : kind < 0.95f ? random.Range(64, 240)
                                       : random.Range(240, 500);
    return glm::ivec2(longest, std::max(8, static_cast<int>(longest * random.Range(0.5f, 1.5f))));
  });
  EXPECT_GT(area, 0.8 * 1024 * 1024);
}

TEST(Skyline, RestsEachRectangleAsLowAsItCan) {
  Skyline page({100, 100});
  EXPECT_EQ(page.Fit({60, 50}), glm::ivec2(0, 0));
  page.Take({0, 0}, {60, 50});
  EXPECT_EQ(page.Fit({40, 30}), glm::ivec2(60, 0));  // Beside the first, on the floor.
  page.Take({60, 0}, {40, 30});
  EXPECT_EQ(page.Fit({40, 30}), glm::ivec2(60, 30));  // On the lower of the two.
  EXPECT_EQ(page.Fit({100, 50}), glm::ivec2(0, 50));  // Across both, on the higher.
  EXPECT_EQ(page.Fit({100, 51}), std::nullopt);
  EXPECT_EQ(page.Fit({101, 1}), std::nullopt);
}

}  // namespace
}  // namespace engine
