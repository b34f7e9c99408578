/*
 * Sends directions of several lengths through packing and unpacking, and checks that the way they
 * point survives while the length comes back as one.
 */
#include "engine/render/world/geometry.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PackedDirection, KeepsTheWayOfAnyDirectionToAFifthOfADegreeAndDropsItsLength) {
  for (const Vec3& direction : {Vec3(1, 0, 0), Vec3(0, -1, 0), Vec3(0, 0, -3), Vec3(-1, 2, -0.5f),
                                Vec3(0.3f, -0.9f, 0.1f), Vec3(-1e-3f, 1e-3f, -1)}) {
    SCOPED_TRACE(testing::PrintToString(std::array{direction.x, direction.y, direction.z}));
    const Vec3 unpacked = UnpackDirection(PackDirection(direction));
    // The length may be off by 0.003, so both vectors are normalized before their angle is
    // compared.
    EXPECT_NEAR(glm::length(unpacked), 1, 3e-3f);
    EXPECT_GT(glm::dot(glm::normalize(unpacked), glm::normalize(direction)), std::cos(glm::radians(0.2f)));
  }
  EXPECT_EQ(PackDirection({0, 0, 1}) >> 30, 0u) << "the fourth number, which the shader leaves unread, is nought";
}

}  // namespace
}  // namespace engine
