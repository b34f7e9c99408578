#include "engine/render/renderer.h"
#include "game/core/prelude.h"

namespace game {
namespace {

/// Slides the texture of the renderer beside it.
class kAnimateUV : public Component {
 public:
  static void Describe(Schema<kAnimateUV>& schema) {
    schema.Fields<&kAnimateUV::speed>();
    schema.Shorthand<&kAnimateUV::speed>();
  }

  Vec2 speed{0};  ///< Repeats a second.

 private:
  void OnFrame(float dt) override { GetComponent<Renderer>()->GetMaterial().textureOffset += speed * dt; }
};

const Registered<kAnimateUV> registered;

}  // namespace
}  // namespace game
