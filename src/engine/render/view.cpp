#include "engine/render/view.h"

#include "engine/camera/camera.h"

namespace engine {
namespace {

// Farther off than this, in metres as seen through a lens of 60 degrees, a thing is drawn coarse.
constexpr float kCoarseBeyond = 13;
constexpr float kFineAgainWithin = 0.94f;                       // Of that.
const float kSixtyDegrees = 1 / std::tan(glm::radians(30.0f));  // What such a lens scales heights by.

}  // namespace

View View::Of(const Camera& camera, float aspect) {
  return {camera.View(), camera.Projection(aspect), camera.cullingMask};
}

bool FarOff::Update(const View& view, Vec3 at) {
  if (view.projection[3][3] != 0) return farOff_ = false;  // Seen without perspective.
  // Models take their sides from their size, so how fine they look on screen follows from the distance alone.
  const float distance = glm::dot(at - view.Eye(), view.Forward()) * kSixtyDegrees / view.projection[1][1];
  if (distance > kCoarseBeyond) farOff_ = true;
  if (distance < kCoarseBeyond * kFineAgainWithin) farOff_ = false;
  return farOff_;
}

}  // namespace engine
