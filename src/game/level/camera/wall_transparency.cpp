/*
 * Casts a ray from the camera towards the child each frame and fades this wall when the ray hits
 * it. OnFrame decides, SetTransparent lets only a change through, and Fade moves the material's
 * value over several frames. Walls that ask the same question share one cached answer.
 */
#include "game/level/camera/wall_transparency.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/levels_manager.h"

namespace game {

namespace {

const Registered<WallTransparency> registered;

/// Every wall near the child puts the same question in a frame, so the physics is asked it once.
const std::vector<RayHit>& HitsOnTheWayTo(Vec3 child, Vec3 eye, float reach, LayerMask walls) {
  struct Question {
    long frame = -1;
    Vec3 child{0}, eye{0};
    float reach = 0;
    LayerMask walls;

    bool operator==(const Question&) const = default;
  };
  struct Answer {
    Question question;
    std::vector<RayHit> hits;
  };
  static PerRun<Answer> last;
  const Question question{Clock::FrameCount(), child, eye, reach, walls};
  // The frame number is part of the question, so an answer never outlives its frame. The next
  // different question overwrites the hits, so use the returned reference at once.
  if (last->question != question) *last = {question, Physics::RaycastAll({eye, Normalized(child - eye)}, reach, walls)};
  return last->hits;
}

}  // namespace

void WallTransparency::Describe(Schema<WallTransparency>& schema) {
  using Self = WallTransparency;
  schema.Fields<&Self::transparencyDistance, &Self::playerDistance, &Self::wallLayer, &Self::transitionSpeed,
                &Self::wallProps>();
}

void WallTransparency::OnStart() {
  // A layout may be looked at on its own, with no child in it.
  const Ref<LevelsManager> hub = LevelsManager::Existing();
  if (!hub) return SetEnabled(false);
  rend_ = GetComponent<Renderer>();
  player_ = hub->GetPlayerTransform();
  camera_ = CameraController::Instance().MainCamera()->Object();
}

void WallTransparency::OnFrame(float) {
  const Vec3 child = player_->Position();
  if (glm::distance(child, Object().Position()) > playerDistance) return SetTransparent(false);

  // What lies beyond the child hides nothing.
  const Vec3 eye = camera_->Position();
  // With the child 3 away and a limit of 5, the ray ends at 3.
  const float reach = std::min(transparencyDistance, glm::distance(eye, child));
  const std::vector<RayHit>& hits = HitsOnTheWayTo(child, eye, reach, wallLayer);
  if (hits.empty()) return SetTransparent(false);
  // When only other walls are hit, this one keeps its present state.
  if (std::ranges::any_of(hits, [this](const RayHit& hit) { return &hit.collider->Object() == &Object(); }))
    SetTransparent(true);
}

void WallTransparency::SetTransparent(bool transparent) {
  // OnFrame asks every frame, and without this check each call would restart the fade.
  if (std::exchange(isTransparent_, transparent) == transparent) return;
  // Stopped first, so that two fades do not write the same value in turn.
  fade_.Stop();
  fade_ = StartRoutine(Fade(transparent ? 0.3f : 1, !transparent));
}

Routine WallTransparency::Fade(float opacity, bool showProps) {
  const auto setProps = [this](bool shown) {
    for (const Ref<SceneObject>& prop : wallProps) prop->SetActive(shown);
  };
  // Props go before the wall fades and return only once it is fully back.
  if (!showProps) setProps(false);
  // Read from the material, so a fade that was cut short turns round without a jump.
  const float start = rend_->GetMaterial().GetFloat("_Transparency");
  for (float progress = 0; progress < 1;) {
    // A speed of 2 finishes in about half a second.
    progress += Clock::Delta() * transitionSpeed;
    rend_->GetMaterial().SetFloat("_Transparency", progress < 1 ? Lerp(start, opacity, progress) : opacity);
    co_await NextFrame();
  }
  if (showProps) setProps(true);
}

}  // namespace game
