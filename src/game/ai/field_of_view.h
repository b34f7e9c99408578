#pragma once

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/prelude.h"

namespace game {

/// An enemy's sight, and the cone on the floor that shows it.
class FieldOfView : public Component {
 public:
  /// Its rays run this far above the floor, so that whatever stands on the floor is in their way.
  static constexpr float kRayHeight = 0.3f;

  struct ViewCastInfo {
    bool hit = false;
    Vec3 point{0};
    float dst = 0;
    float angle = 0;
  };

  /// The last point found on either side of a corner.
  struct EdgeInfo {
    std::optional<Vec3> pointA;
    std::optional<Vec3> pointB;
  };

  static void Describe(Schema<FieldOfView>& schema);

  // These two are scaled by the difficulty when it starts.
  float radius = 3.5f;
  float angle = 40;  ///< From edge to edge.

  LayerMask targetMask;
  LayerMask obstructionMask;
  float meshResolution = 0.5f;  ///< Rays a degree.
  int edgeResolveIterations = 4;
  float edgeDstThreshold = 0.3f;
  Ref<MeshRenderer> viewMeshFilter;  ///< Its object is shown and hidden with the cone.
  Ref<MeshRenderer> rim;             ///< The bright line round it.

  bool canSeePlayer = false;
  bool canSeeMinion = false;

  bool IsOn() const { return FOVCheck_; }
  void StartFOV();
  void StopFOV();
  void NextTask();

  void FieldOfViewCheck();
  void PlayDetectedHaptic();
  void DrawFieldOfView();
  ViewCastInfo ViewCast(float globalAngle) const;
  EdgeInfo FindEdge(const ViewCastInfo& minViewCast, const ViewCastInfo& maxViewCast) const;
  Vec3 DirFromAngle(float angleInDegrees, bool angleIsGlobal) const;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnLateFrame(float dt) override;

  void StartLooking();
  Routine KeepLooking();
  bool IsInSight(Vec3 target) const;
  void See();
  void LoseSight();
  void Tint(float alpha);
  std::vector<Vec3> Outline() const;
  RayFan Fan() const;
  ViewCastInfo ViewCast(const RayFan& fan, float globalAngle) const;
  EdgeInfo FindEdge(const RayFan& fan, const ViewCastInfo& minViewCast, const ViewCastInfo& maxViewCast) const;

  std::vector<Vec3> shownCorners_;  ///< In its own space, as the meshes show them.
  RoutineHandle looking_;
  bool FOVCheck_ = true;
  bool canPlayHaptic_ = true;
};

}  // namespace game
