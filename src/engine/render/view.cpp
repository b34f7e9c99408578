#include "engine/render/view.h"

#include "engine/camera/camera.h"

namespace engine {

View View::Of(const Camera& camera, float aspect) {
  return {camera.View(), camera.Projection(aspect), camera.cullingMask};
}

}  // namespace engine
