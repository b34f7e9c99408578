/*
 * Turns an animated character into jointed rigid bodies and back. StartRagdoll builds the bodies
 * through GoLimp, and from then on Pose copies them onto the bones in the Ragdolls phase.
 * BlendToAnimation notes where the bones lie, drops the bodies and sets `blended_`, after which
 * Pose mixes from there towards the animated places until Finish. Limbs exist through both stages;
 * `bodies_` is set only in the first and `blended_` only in the second.
 */
#include "engine/physics/ragdoll.h"

#include <algorithm>

#include "engine/base/lifetime/per_run.h"
#include "engine/base/log.h"
#include "engine/content/schema.h"
#include "engine/physics/simulation/world.h"
#include "engine/scene/frame_loop.h"

namespace engine {

struct LimbPlan {
  Ragdoll::BodyPart part;
  Ragdoll::BodyPart parent;
  const char* joint;
  const char* tip;  ///< The joint at its other end. Without one it goes on the way it came.
  float radius;     ///< In lengths of the trunk, from the hips to the head.
  float massShare;
  float swing;
};

namespace {

using enum Ragdoll::BodyPart;

// Bone uses a BodyPart as an index here, so the rows must keep the order of the enum. Parents must
// also come before their children, because AddLimb looks for them among the limbs already made.
// The mass shares add up to 1.
constexpr LimbPlan kLimbs[] = {
    {Spine, Spine, "Hips", "Spine", 0.42f, 0.24f, 0},
    {Chest, Spine, "Spine", "Head", 0.36f, 0.20f, 20},
    {Head, Chest, "Head", nullptr, 0.42f, 0.12f, 30},
    {LeftShoulder, Chest, "ArmL", "ForearmL", 0.12f, 0.05f, 80},
    {RightShoulder, Chest, "ArmR", "ForearmR", 0.12f, 0.05f, 80},
    {LeftElbow, LeftShoulder, "ForearmL", "HandL", 0.11f, 0.04f, 45},
    {RightElbow, RightShoulder, "ForearmR", "HandR", 0.11f, 0.04f, 45},
    {LeftHip, Spine, "ThighL", "ShinL", 0.15f, 0.08f, 50},
    {RightHip, Spine, "ThighR", "ShinR", 0.15f, 0.08f, 50},
    {LeftKnee, LeftHip, "ShinL", "FootL", 0.13f, 0.05f, 30},
    {RightKnee, RightHip, "ShinR", "FootR", 0.13f, 0.05f, 30},
};
constexpr float kTwist = 15;

const Registered<Ragdoll> registered;

/// The ragdolls that are limp.
PerRun<std::vector<Ref<Ragdoll>>> limp;

}  // namespace

void Ragdoll::Describe(Schema<Ragdoll>& schema) {
  using Self = Ragdoll;
  schema.Fields<&Self::mass, &Self::girth, &Self::hitInterval, &Self::blendTime, &Self::maxHitSpeed>();
}

void Ragdoll::StartRagdoll(const std::vector<BodyPart>& hitParts, Vec3 hitForce, Vec3 overallForce,
                           bool ignoreHitInterval) {
  if (!IsActiveAndEnabled() || (!ignoreHitInterval && !Clock::HasReached(lastHit_ + hitInterval))) return;
  lastHit_ = Clock::Time();
  if (!bodies_) GoLimp();
  for (const Limb& limb : limbs_) {
    // Dividing by the whole mass gives every limb the same change of speed; a hit is divided by
    // the limb's own mass. With a mass of 10 the head weighs 1.2, so a hit of 10 alone would add
    // 8.3 and is cut to 7.
    Vec3 change = overallForce / mass;
    if (std::ranges::count(hitParts, limb.part)) change += hitForce / limb.body->mass;
    limb.body->AddForce(ClampLength(change, maxHitSpeed), ForceMode::VelocityChange);
  }
}

void Ragdoll::BlendToAnimation() {
  // Without bodies it is either not limp or already blending, and a second call must not restart
  // the blend.
  if (!bodies_) return;
  // Brings the bones up to the bodies' latest pose, so that `written` is where the blend has to
  // start.
  FollowBodies();
  for (Limb& limb : limbs_) limb.fallen = limb.written;
  // The hips are the first limb, as AddLimb takes no other without a parent. They blend in the
  // world, so their local place is replaced.
  limbs_.front().fallen = {limbs_.front().bone->Position(), limbs_.front().bone->Rotation()};
  RemoveBodies();
  blended_ = 0;
  // Called from a copy, so the callback may replace the member, and last, when the blend is
  // already set up.
  if (const auto callback = onStartTransition) callback();
}

Ref<Transform> Ragdoll::Bone(BodyPart part) const { return Object().Find(kLimbs[static_cast<int>(part)].joint); }

void Ragdoll::OnDisable() { Finish(); }

void Ragdoll::GoLimp() {
  if (!Bone(Spine) || !Bone(Head)) return Log::Warning("{}: there are no joints Hips and Head", DebugName());
  if (!limp.Exists()) {
    FrameLoop::On(Phase::Ragdolls, [](float dt) {
      // Goes through a copy of the list, because Pose can end in Finish, which erases from it.
      for (const Ref<Ragdoll>& ragdoll : std::vector(*limp)) Guarded(ragdoll, [&] { ragdoll->Pose(dt); });
    });
  }
  // A blend cut short by a new hit is still in the list. This has to be asked before the next line
  // empties `limbs_`.
  if (!IsLimp()) limp->emplace_back(this);
  // In a blend cut short the bones show a mixed pose, which AddLimb would record as the animated
  // one. The earlier `animated` places are therefore kept and put back below.
  const std::vector<Limb> interrupted = std::exchange(limbs_, {});
  blended_.reset();

  // Beside the character, not below it: moving or scaling the one must not drag the other.
  bodies_ = Object().Scene().AddChild(Object().name + " ragdoll");
  const int family = simulation::World::Current().NewFamily();
  // Without the shared family, limbs that overlap at the joints would push each other and the
  // character's own body away.
  if (const Ref<Rigidbody> own = GetComponent<Rigidbody>()) own->body_->family = family;
  const float trunkLength = glm::distance(Bone(Spine)->Position(), Bone(Head)->Position());
  for (const LimbPlan& plan : kLimbs) AddLimb(plan, trunkLength, family);
  for (const Limb& before : interrupted) {
    if (Limb* limb = FindLimb(before.part)) limb->animated = before.animated;
  }
}

void Ragdoll::AddLimb(const LimbPlan& plan, float trunkLength, int family) {
  const Ref<Transform> bone = Bone(plan.part);
  const Limb* parent = FindLimb(plan.parent);
  // Only the hips, whose row names itself as parent, may lack one. A missing bone thus also leaves
  // out whatever hangs from it: no ArmL, no ForearmL.
  if (!bone || (!parent && plan.part != Spine)) return;

  const float radius = plan.radius * trunkLength * girth;
  const Vec3 from = bone->Position();
  const Ref<Transform> tip = plan.tip ? Object().Find(plan.tip) : nullptr;
  const Vec3 onward = parent ? Normalized(from - parent->bone->Position()) : kUp;
  // With a trunk of 0.5 and a girth of 1 the head has a radius of 0.21, and having no tip it runs
  // 0.42 onward from the chest's joint.
  const Vec3 along = tip ? tip->Position() - from : onward * 2.0f * radius;
  const Quat lengthwise = LookRotation(along);

  SceneObject& object = bodies_->AddChild(plan.joint);
  object.SetPose(from, bone->Rotation());
  SceneObject& flesh = object.AddChild("Flesh");
  flesh.SetPose(from + along / 2.0f, lengthwise);
  flesh.layer = Layer::Find("Ragdoll").value_or(Layer());
  auto capsule = std::make_unique<CapsuleCollider>();
  capsule->direction = CapsuleCollider::Axis::Z;
  capsule->radius = radius;
  capsule->height = glm::length(along) + (tip ? radius : 0);
  flesh.Attach(std::move(capsule));

  const Ref<Rigidbody> body = object.AddComponent<Rigidbody>();
  body->mass = mass * plan.massShare;
  body->drag = 0.3f;
  body->angularDrag = 5;
  body->body_->family = family;
  if (parent) {
    const simulation::Pose pivot{from, lengthwise * FromYaw(-90)};
    simulation::World::Current().Add(BallJoint(*parent->body->body_, *body->body_, pivot, plan.swing, kTwist));
  }
  const Place local{bone->LocalPosition(), bone->LocalRotation()};
  // `written` starts equal to `animated`, so until something else moves the bone, its present
  // place counts as the animated one. `fallen` is filled in when a blend begins.
  limbs_.push_back({plan.part, bone, body, local, local});
}

Ragdoll::Limb* Ragdoll::FindLimb(BodyPart part) {
  const auto found = std::ranges::find(limbs_, part, &Limb::part);
  return found == limbs_.end() ? nullptr : &*found;
}

void Ragdoll::Pose(float dt) {
  if (!IsLimp()) return;
  // If a bone or body was destroyed from outside, the whole ragdoll ends. In the blend the bodies
  // are gone anyway, so only the bones count.
  const bool whole =
      std::ranges::all_of(limbs_, [&](const Limb& limb) { return limb.bone && (blended_ || limb.body); });
  if (!whole) return Finish();

  // A clip need not move every joint: one that still is as this left it keeps the place it last had from a clip.
  for (Limb& limb : limbs_) {
    if (limb.bone->LocalPosition() != limb.written.position) limb.animated.position = limb.bone->LocalPosition();
    if (limb.bone->LocalRotation() != limb.written.rotation) limb.animated.rotation = limb.bone->LocalRotation();
  }
  if (!blended_) return FollowBodies();

  *blended_ += dt;
  // Put as a negated comparison so that a `blendTime` of 0 or NaN ends the blend at once. It also
  // keeps smoothstep from getting two equal edges.
  const bool done = !(*blended_ < blendTime);
  Blend(done ? 1 : glm::smoothstep(0.0f, blendTime, *blended_));
  if (!done) return;
  if (const auto callback = onLastEvent) Guarded(this, callback);
  // The callback may have started a new fall or disabled the component. Both reset `blended_`, and
  // then there is nothing left to finish here.
  if (blended_) Finish();
}

// Only the hips are carried along. The rest just turn, so that no limb stretches when the joints are strained.
void Ragdoll::FollowBodies() {
  // The order matters: turning a parent after its child would carry the child off the world
  // rotation just set.
  for (Limb& limb : limbs_) {
    if (limb.part == Spine) limb.bone->SetPosition(limb.body->Object().Position());
    limb.bone->SetRotation(limb.body->Object().Rotation());
    // Read back from the bone, not taken from the body, because Pose compares it exactly and
    // rounding would look like a clip's change.
    limb.written = {limb.bone->LocalPosition(), limb.bone->LocalRotation()};
  }
}

void Ragdoll::Blend(float share) {
  for (Limb& limb : limbs_) {
    Transform& bone = *limb.bone;
    if (limb.part == Spine) {
      // The animated place is set first just to learn what height and rotation it gives in the
      // world. The mix then keeps x and z of the fall: from a height of 0.1 to 0.9, a share of 0.5
      // gives 0.5.
      bone.SetLocalPosition(limb.animated.position);
      bone.SetLocalRotation(limb.animated.rotation);
      const Vec3 risen(limb.fallen.position.x, bone.Position().y, limb.fallen.position.z);
      bone.SetPose(Lerp(limb.fallen.position, risen, share), Slerp(limb.fallen.rotation, bone.Rotation(), share));
    } else {
      bone.SetLocalRotation(Slerp(limb.fallen.rotation, limb.animated.rotation, share));
    }
    limb.written = {bone.LocalPosition(), bone.LocalRotation()};
  }
}

void Ragdoll::RemoveBodies() {
  if (const Ref<SceneObject> bodies = std::exchange(bodies_, nullptr)) {
    bodies->SetActive(false);
    bodies->Destroy();
  }
}

void Ragdoll::Finish() {
  if (!IsLimp()) return;
  RemoveBodies();
  // Puts back the last animated places, since a clip need not write every joint and the bone would
  // otherwise stay as it fell.
  for (const Limb& limb : std::exchange(limbs_, {})) {
    if (!limb.bone) continue;
    limb.bone->SetLocalPosition(limb.animated.position);
    limb.bone->SetLocalRotation(limb.animated.rotation);
  }
  blended_.reset();
  std::erase(*limp, this);
}

}  // namespace engine
