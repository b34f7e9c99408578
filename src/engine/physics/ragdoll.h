#pragma once

#include "engine/physics/rigidbody.h"

namespace engine {

struct LimbPlan;

/// Lets a character go limp. It finds the joints below its object by their names (Hips, Spine, Head, ArmL, ForearmL,
/// HandL, ThighL, ShinL, FootL and the same with R) and measures its limbs from them, so it needs no content.
class Ragdoll : public Component {
 public:
  enum class BodyPart {
    Spine,
    Chest,
    Head,
    LeftShoulder,
    RightShoulder,
    LeftElbow,
    RightElbow,
    LeftHip,
    RightHip,
    LeftKnee,
    RightKnee,
  };

  static void Describe(Schema<Ragdoll>& schema);

  float mass = 10;
  float girth = 1;            ///< Scales the thickness of the trunk and the limbs.
  float hitInterval = 0.25f;  ///< Seconds after a hit in which another does not count.
  float blendTime = 0.4f;
  float maxHitSpeed = 7;  ///< No hit throws it faster, so that it stays in the room.

  /// When the blend back begins, which is the moment to start a get-up clip, and when it has ended.
  std::function<void()> onStartTransition;
  std::function<void()> onLastEvent;

  /// Goes limp, if it is not yet. `hitForce` is an impulse on each of `hitParts`, `overallForce` one on the whole body.
  void StartRagdoll(const std::vector<BodyPart>& hitParts, Vec3 hitForce, Vec3 overallForce,
                    bool ignoreHitInterval = false);

  /// Hands the joints back to the animator over `blendTime`. The hips stay over the spot where they lay until
  /// `onLastEvent` has run, which may move the object there.
  void BlendToAnimation();

  /// Also during the blend.
  bool IsLimp() const { return !limbs_.empty(); }

  /// The joint of a part. The first, Spine, is the hips. Empty if the character has none.
  Ref<Transform> Bone(BodyPart part) const;

 private:
  struct Place {
    Vec3 position;
    Quat rotation;
  };

  struct Limb {
    BodyPart part;
    Ref<Transform> bone;
    Ref<Rigidbody> body;
    Place animated;  ///< Local, like the next. The last place that anyone else gave the bone.
    Place written;
    Place fallen;  ///< Where the blend began: in the world for the hips, otherwise local.
  };

  void OnDisable() override;

  void GoLimp();
  void AddLimb(const LimbPlan& plan, float trunkLength, int family);
  Limb* FindLimb(BodyPart part);
  void Pose(float dt);
  void FollowBodies();
  void Blend(float share);
  void RemoveBodies();
  void Finish();

  std::vector<Limb> limbs_;  ///< Parents first.
  Ref<SceneObject> bodies_;
  std::optional<float> blended_;  ///< Seconds.
  double lastHit_ = -1e9;
};

}  // namespace engine
