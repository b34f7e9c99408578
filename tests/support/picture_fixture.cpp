/*
 * Draws the scene into a hidden window and reads colours back from the screenshot, either at a
 * world point seen by the main camera or at a point on the screen.
 */
#include "support/picture_fixture.h"

#include "engine/camera/camera.h"
#include "engine/device/screen.h"

namespace support {

using namespace engine;

PictureTest::PictureTest() { Screen::SetWindowPixels(kPixels); }

// The run must end while window_ still exists, and that member dies before the base destructor.
PictureTest::~PictureTest() { run.reset(); }

glm::ivec3 PictureTest::ColorAt(Vec3 point) {
  return ColorOnScreen(Graphics::Screenshot(), Camera::Main()->WorldToScreen(point));
}

glm::ivec3 PictureTest::ColorOnScreen(const Image& picture, Vec2 point) {
  // Screen points count from the bottom, picture rows from the top: a fraction of 0.25 in a
  // viewport 320 high is row 240.
  const Vec2 fraction = point / Screen::Size();
  const PixelRect viewport = Screen::Viewport();
  return picture.At({viewport.x + fraction.x * viewport.width, (1 - fraction.y) * viewport.height});
}

testing::Matcher<glm::ivec3> IsColor(std::uint32_t rgb, int tolerance) {
  const auto channel = [&](const char* name, int index) {
    // For 0x336699 the shifts 16, 8 and 0 give 0x33, 0x66 and 0x99.
    const int wanted = rgb >> (16 - 8 * index) & 0xFF;
    return testing::ResultOf(
        name, [index](glm::ivec3 color) { return color[index]; },
        testing::AllOf(testing::Ge(wanted - tolerance), testing::Le(wanted + tolerance)));
  };
  return testing::AllOf(channel("red", 0), channel("green", 1), channel("blue", 2));
}

}  // namespace support

void glm::PrintTo(const ivec3& value, std::ostream* out) {
  *out << fmt::format("{:02X}{:02X}{:02X}", value.r, value.g, value.b);
}
