#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Turns a character's head towards a target, on top of whatever clip is playing.
class HeadLook : public Component {
 public:
  static void Describe(Schema<HeadLook>& schema);

  Ref<Transform> head;
  Ref<Transform> target;    ///< Without one the head eases back.
  float maxAngle = 70;      ///< From the way the character faces.
  float smoothTime = 0.2f;  ///< Seconds.

 private:
  void OnLateFrame(float dt) override;
  void OnDisable() override;

  void TakeBack();

  Quat offset_;
  Quat unturned_;
  std::optional<Quat> turned_;
};

}  // namespace engine
