/*
 * Asks an atlas for pictures that differ only in height and counts how often each has to be
 * painted. A repeated paint shows that the atlas had forgotten the picture. PassDrawing lets
 * frames go by with a trim after each, which is when old pictures can be dropped.
 */
#include "engine/render/canvas/atlas.h"

#include <bit>

#include "support/picture_fixture.h"

namespace engine {
namespace {

/// Pictures of a given height, counting how often each is painted.
class AtlasTest : public support::PictureTest {
 protected:
  // The height alone makes up the key, so equal heights are the same picture. The callback counts
  // only real paintings, not lookups.
  const Patch& Find(int height, Atlas::Use use = Atlas::Use::Now) {
    const Atlas::Key key{static_cast<std::uint64_t>(height), 0, 0, 0, 0};
    return atlas.Find(
        key,
        [&] {
          ++painted[height];
          return Bitmap({64, height}, Area::Around(Vec2(0), Vec2(1)));
        },
        use);
  }

  /// Lets that much time pass with the atlas trimmed between drawings, while `shown` is drawn in every frame.
  void PassDrawing(double seconds, std::vector<int> shown = {}) {
    // Counts 60 frames to the second, so 3 seconds make 180 trims.
    for (int frame = 0; frame < seconds * 60; ++frame) {
      Frames();
      for (const int height : shown) Find(height);
      atlas.Trim();
    }
  }

  Atlas atlas;
  std::map<int, int> painted;
};

TEST_F(AtlasTest, SharesAPageAmongSmallPicturesAndGivesALargeOneItsOwnWithNoSideAPowerOfTwo) {
  const Patch first = Find(100);
  const Patch second = Find(200);
  const Patch large = Find(256 + 1);
  const Patch square = Find(512);
  EXPECT_EQ(first.texture, second.texture);
  EXPECT_NE(large.texture, first.texture);
  // Only a side that is a power of two grows by one: 64 becomes 65 and 512 becomes 513, while 257
  // stays.
  EXPECT_EQ(large.texture->Size(), glm::ivec2(65, 257));
  EXPECT_EQ(square.texture->Size(), glm::ivec2(65, 513));
  EXPECT_FALSE(std::has_single_bit(static_cast<unsigned>(first.texture->Size().y)));
  EXPECT_EQ(atlas.Find({1, 2, 3, 4, 5}, [] { return Bitmap(); }).texture, nullptr);  // Nothing to show.
}

TEST_F(AtlasTest, ForgetsALargePictureOnlyOnceItHasGoneUndrawnForAWhile) {
  Find(100);
  Find(300);
  Find(400);
  PassDrawing(3, {400});
  Find(100);
  Find(300);
  Find(400);
  // The picture of 100 is small and survives undrawn, 300 was dropped and painted again, and 400
  // was kept because each frame drew it.
  EXPECT_EQ(painted, (std::map<int, int>{{100, 1}, {300, 2}, {400, 1}}));
}

TEST_F(AtlasTest, KeepsAPicturePaintedAheadUntilItHasShown) {
  Find(300, Atlas::Use::Ahead);
  PassDrawing(10);
  Find(300);
  EXPECT_EQ(painted[300], 1);

  // The picture has now been shown once, so the usual rule applies and 3 seconds undrawn are
  // enough to lose it.
  PassDrawing(3);
  Find(300);
  EXPECT_EQ(painted[300], 2);
}

}  // namespace
}  // namespace engine
