/*
 * Runs the cameras' frame: virtual cameras work out their shots, the shakes are summed, and then
 * each brain is shown the live camera among those on its layers. The order matters, as a brain
 * reads the shot just made.
 */
#include "engine/camera/camera_rig.h"

#include "engine/base/lifetime/per_run.h"
#include "engine/camera/clear_shot.h"
#include "engine/scene/frame_loop.h"

namespace engine {
namespace {

PerRun<CameraRig> rig;

// A ClearShot updates the cameras on its children itself; here they would be updated twice and
// could go live alone.
bool IsInGroup(const Ref<VirtualCamera>& camera) {
  const Ref<SceneObject> parent = camera->Object().Parent();
  return parent && parent->GetComponent<ClearShot>();
}

}  // namespace

CameraRig& CameraRig::Current() { return *rig; }

CameraRig::CameraRig() {
  // The handler holds this, so the rig must stay at one address while it can run.
  FrameLoop::On(Phase::Cameras, [this](float dt) { Update(dt); });
}

void CameraRig::Update(float dt) {
  std::vector<Ref<VirtualCamera>> candidates = cameras_;
  std::erase_if(candidates, IsInGroup);
  for (const Ref<VirtualCamera>& camera : candidates) camera->Update(dt);

  const Vec3 shake = Shake(Clock::RealDelta());
  for (const Ref<CameraBrain>& brain : brains_) {
    Ref<VirtualCamera> live;
    for (const Ref<VirtualCamera>& camera : candidates) {
      // On equal priority the later entry wins, which is the camera enabled later.
      if (brain->layers.Contains(camera->Object().layer) && (!live || camera->priority >= live->priority))
        live = camera;
    }
    brain->Show(live, shake);
  }
}

Vec3 CameraRig::Shake(float dt) {
  for (Impulse& impulse : impulses_) impulse.age += dt;
  // Ended impulses go before the division below, so a duration of 0 never gets there.
  std::erase_if(impulses_, [](const Impulse& impulse) { return impulse.age >= impulse.duration; });
  Vec3 shake(0);
  for (const Impulse& impulse : impulses_) {
    // Halfway through, left is 0.5 and its square leaves a quarter of the amplitude.
    const float left = 1 - impulse.age / impulse.duration;
    // Each axis has its own rate, so that it does not just rock along a line.
    shake += impulse.amplitude * left * left *
             glm::sin(Vec3(0.77f, 1, 1.31f) * 2.0f * kPi * impulse.frequency * impulse.age);
  }
  return shake;
}

}  // namespace engine
