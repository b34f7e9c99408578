#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

namespace simulation {
class Shape;
}

struct RayHit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance;  ///< How far the ray or the sphere had travelled.
};

enum class Triggers { Hit, Ignore };

/// The colliders that a query looks at. A LayerMask alone will do.
struct QueryFilter {
  QueryFilter(LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Hit)
      : layers(layers), triggers(triggers) {}

  LayerMask layers;
  Triggers triggers;
};

/// Questions to the world of colliders. A cast passes through any collider that it starts in; one without a direction,
/// or with a value that is not a number, hits nothing.
class Physics {
 public:
  static constexpr float kFar = 10'000;

  /// From the content "Physics", like the layer matrix.
  static Vec3 Gravity();
  static bool LayersMeet(Layer a, Layer b);

  static std::optional<RayHit> Raycast(Ray ray, float maxDistance = kFar, QueryFilter filter = {});
  static std::optional<RayHit> Linecast(Vec3 from, Vec3 to, QueryFilter filter = {});
  static std::optional<RayHit> SphereCast(Ray ray, float radius, float maxDistance = kFar, QueryFilter filter = {});

  /// One hit for each collider, the nearest first.
  static std::vector<RayHit> RaycastAll(Ray ray, float maxDistance = kFar, QueryFilter filter = {});
  static std::vector<RayHit> SphereCastAll(Ray ray, float radius, float maxDistance = kFar, QueryFilter filter = {});

  /// In the order in which they were enabled.
  static std::vector<Ref<Collider>> OverlapSphere(Vec3 centre, float radius, QueryFilter filter = {});

  /// Queries see the colliders where the last physics step, or the frame's first query, found them. After moving or
  /// resizing one, call this to have it seen at once.
  static void SyncTransforms();
};

/// Many rays from one point within one call, such as the outline of a cone of sight: what lies within `reach` of
/// the point is looked up once, and each ray then finds what Physics::Raycast would. Keep it no longer than the call.
class RayFan {
 public:
  RayFan(Vec3 origin, float reach, QueryFilter filter = {});

  /// Looks up only what lies within `halfAngle` degrees either side of `facing`, seen from above. A ray outside
  /// that wedge still finds what Physics::Raycast would, at the cost of a ray alone.
  RayFan(Vec3 origin, float reach, QueryFilter filter, Vec3 facing, float halfAngle);
  RayFan(RayFan&&) noexcept;
  RayFan& operator=(RayFan&&) noexcept;
  ~RayFan();

  std::optional<RayHit> Raycast(Vec3 direction, float maxDistance) const;

 private:
  /// Seen from above the origin, the directions that lie within a range of turns round it.
  struct Span {
    float middle = 0;         ///< The turn towards the middle.
    float from = -4, to = 4;  ///< How far round from the middle it reaches either way: all round unless narrowed.

    bool IsWhole() const { return to - from >= 4; }
    bool Holds(float turn) const;
    bool Meets(const Span& other) const;
  };
  /// A shape within reach, and its bounds grown a little to be sure of any hit on the shape itself.
  struct Candidate;
  /// The turns round `origin` in which a ray may meet the bounds.
  static Span SpanOf(const Bounds& bounds, Vec3 origin);
  void Gather(const Bounds& around);

  Vec3 origin_;
  float reach_;
  QueryFilter filter_;
  Span wedge_;
  std::vector<Candidate> candidates_;
};

}  // namespace engine
