/*
 * Turns footfalls into sounds, particles and marks that suit the ground. A foot trigger or an
 * operation calls StepOn, which casts a ray down, gets a surface name from SurfaceAt and hands the
 * step to a custom surface that lists the name, or else to the default one. That surface spawns
 * its effects under one shared container.
 */
#include "game/player/surfaces/k_footstep.h"

#include <algorithm>
#include <numeric>

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "game/core/saved/userprefs.h"

namespace game {
namespace {

// The ray starts this far above the foot and is twice as long, so it finds ground from 0.4 above
// the foot to 0.4 below it.
constexpr float kKnee = 0.4f;
constexpr float kShortestStride = 0.2f;  // Seconds. A foot that comes down on a seam touches two floors.

/// Silences the audio source beside it if sound was off when it was created.
class FootStepSound : public Component {
  void OnCreate() override { GetComponent<AudioSource>()->volume = Userprefs::Instance().IsSound ? 1 : 0; }
};

const Registered<kFootstep, kFootstepTrigger, kFootstepMaterialHandler, kAudioSurfaceControl, FootStepSound> registered;

std::string SurfaceAt(Vec3 point, const SceneObject& ground) {
  // A handler within 0.05 of the point outranks the ground's own texture, even if it belongs to
  // another collider.
  for (const Ref<Collider>& near : Physics::OverlapSphere(point, 0.05f)) {
    if (const auto handler = near->GetComponent<kFootstepMaterialHandler>()) return handler->material;
  }
  const auto renderer = ground.GetComponent<Renderer>();
  return renderer ? EnumName(renderer->GetMaterial().texture) : "";
}

}  // namespace

int kBetterRandom::Next(int count) {
  // The count is read only for a refill: with 3, the list gets 0, 1 and 2 in shuffled order, and
  // three calls deal them out. It must be above zero, since back() needs an element.
  if (left_.empty()) {
    left_.resize(count);
    std::iota(left_.begin(), left_.end(), 0);
    Random::Effects().Shuffle(left_);
  }
  const int next = left_.back();
  left_.pop_back();
  return next;
}

void kAudioSurface::Describe(Schema<kAudioSurface>& schema) {
  using Self = kAudioSurface;
  schema.RequiredFields<&Self::audioSource>();
  schema.Fields<&Self::TextureOrMaterialNames, &Self::audioClips, &Self::particleObject, &Self::stepMark,
                &Self::timeToDestroyFootstep>();
}

void kAudioSurface::SpawnSurfaceEffect(const FootstepObject& step) {
  // Lays the effect flat on a slope: up follows the ground's normal, and forward is the
  // character's heading projected onto the ground.
  const Quat onGround = LookRotation(ProjectOnPlane(step.forward, step.normal), step.normal);
  const auto spawn = [&](const Template& source) {
    return Instantiate(source, step.position, onGround, kFootstepContainer::root());
  };
  // A surface without clips is silent; the check also keeps Next from getting a count of zero.
  if (!audioClips.empty())
    spawn(audioSource)->GetComponent<kAudioSurfaceControl>()->PlayOneShot(audioClips[order.Next(audioClips.size())]);
  if (particleObject) spawn(particleObject);
  if (stepMark) spawn(stepMark)->DestroyAfter(timeToDestroyFootstep);
}

void kAudioSurfaceControl::PlayOneShot(Ref<Sound> clip) {
  GetComponent<AudioSource>()->PlayOneShot(clip);
  // The object has to last as long as the clip, since the source that plays it sits on it.
  Object().DestroyAfter(clip->Length());
}

void kFootstepMaterialHandler::Describe(Schema<kFootstepMaterialHandler>& schema) {
  schema.RequiredFields<&kFootstepMaterialHandler::material>();
  schema.Shorthand<&kFootstepMaterialHandler::material>();
}

Ref<Transform> kFootstepContainer::root() {
  // Made when first asked for; later steps share it.
  if (!*instance) *instance = SceneObject::Create("Footstep Container")->AddComponent<kFootstepContainer>();
  return (*instance)->Object();
}

void kFootstep::Describe(Schema<kFootstep>& schema) {
  using Self = kFootstep;
  schema.Fields<&Self::leftFootTrigger, &Self::rightFootTrigger, &Self::defaultSurface, &Self::customSurfaces,
                &Self::debugTextureName>();
  schema.Operations<&Self::PlayFootStepLeft, &Self::PlayFootStepRight>();
}

void kFootstep::OnStart() {
  if (!leftFootTrigger || !rightFootTrigger)
    Log::Warning("Missing FootStep Sphere Trigger, please unfold the FootStep Component to create the triggers.");
}

void kFootstep::StepOn(const Transform& foot) {
  // Triggers are ignored, so neither the foot's own trigger nor a handler's trigger over the floor
  // can stop the ray.
  const QueryFilter floors(LayerMask::Of(Layer::Named("Ground")), Triggers::Ignore);
  const auto ground = Physics::Raycast({foot.Position() + kUp * kKnee, -kUp}, 2 * kKnee, floors);
  if (!ground) return;
  const FootstepObject step{ground->point, ground->normal, Object().Forward(),
                            SurfaceAt(ground->point, ground->collider->Object())};
  if (debugTextureName) Log::Info("FootStep >> {}", step.name);
  // The first match in list order wins, so where two surfaces list the same name, the earlier one
  // is used.
  const auto custom = std::ranges::find_if(customSurfaces, [&](const kAudioSurface& surface) {
    return std::ranges::count(surface.TextureOrMaterialNames, step.name) > 0;
  });
  (custom == customSurfaces.end() ? defaultSurface : *custom).SpawnSurfaceEffect(step);
}

void kFootstepTrigger::OnTriggerEnter(Collider&) {
  const double now = Clock::Time(TimeBase::Game);
  // Each trigger keeps its own time, so one foot never holds up the other. After a step at 5.0,
  // touches before 5.2 are dropped and do not lengthen the wait.
  if (now < readyAt_) return;
  readyAt_ = now + kShortestStride;
  // The trigger must sit below the object with the kFootstep in the hierarchy.
  Object().GetComponentInParent<kFootstep>()->StepOn(Object());
}

}  // namespace game
