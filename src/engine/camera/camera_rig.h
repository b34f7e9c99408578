#pragma once

#include "engine/camera/camera_brain.h"

namespace engine {

/// The enabled virtual cameras and brains of this run, and the shakes under way.
class CameraRig {
 public:
  struct Impulse {
    Vec3 amplitude;
    float duration;
    float frequency;
    float age = 0;
  };

  static CameraRig& Current();

  CameraRig();

  void Add(VirtualCamera& camera) { cameras_.emplace_back(camera); }
  void Remove(VirtualCamera& camera) { std::erase(cameras_, &camera); }
  void Add(CameraBrain& brain) { brains_.emplace_back(brain); }
  void Remove(CameraBrain& brain) { std::erase(brains_, &brain); }
  void Add(const Impulse& impulse) { impulses_.push_back(impulse); }

 private:
  void Update(float dt);
  Vec3 Shake(float dt);

  std::vector<Ref<VirtualCamera>> cameras_;
  std::vector<Ref<CameraBrain>> brains_;
  std::vector<Impulse> impulses_;
};

}  // namespace engine
