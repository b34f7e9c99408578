/*
 * Looks for the child at intervals and draws the cone of sight, with its rim, after each frame. A
 * look collects what is within the radius, tests angle and obstructions, and ends in See or
 * LoseSight, which set the flags that the decisions read. The drawing casts a fan of rays, refines
 * the places where the outline jumps, and fills both meshes in local space. Looking and drawing
 * share the radius, the angle and FOVCheck_, the switch that level events and EnemyAI turn.
 */
#include "game/ai/field_of_view.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/device/device.h"
#include "engine/physics/physics.h"
#include "game/ai/enemy_ai.h"
#include "game/ai/followers/ai_minion.h"
#include "game/ai/followers/ai_minion_manager.h"
#include "game/core/campaign/game_dificulty.h"
#include "game/level/levels_manager.h"

namespace game {
namespace {

constexpr float kLookInterval = 0.2f;
constexpr float kAlphaAtFirst = 0.5f;
constexpr float kAlphaSeeing = 0.8f;
constexpr float kAlphaLost = 0.25f;
constexpr float kRimWidth = 0.06f;

const Registered<FieldOfView> registered;

/// `corners` begin with the tip.
void FillFan(Mesh& mesh, const std::vector<Vec3>& corners) {
  mesh.vertices.clear();
  mesh.vertices.resize(corners.size());
  for (std::size_t i = 0; i < corners.size(); ++i) mesh.vertices[i].position = corners[i];
  // Five corners give three triangles: 0 1 2, 0 2 3 and 0 3 4. Below three corners the unsigned
  // subtraction would wrap round, hence the test.
  mesh.indices.resize(corners.size() < 3 ? 0 : 3 * (corners.size() - 2));
  for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) {
    std::uint32_t* triangle = &mesh.indices[3 * (i - 1)];
    triangle[0] = 0;
    triangle[1] = i;
    triangle[2] = i + 1;
  }
}

/// A strip along each side, overlapping the next to close the corners.
void FillBorder(Mesh& mesh, const std::vector<Vec3>& corners) {
  mesh.vertices.clear();
  mesh.vertices.resize(4 * corners.size());
  mesh.indices.resize(6 * corners.size());
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // The modulo joins the last corner to the tip, which closes the rim.
    const Vec3 from = corners[i], to = corners[(i + 1) % corners.size()];
    const Vec3 along = Normalized(to - from) * (kRimWidth / 2), across = glm::cross(kUp, along);
    // Half the rim's width is 0.03, so each strip reaches 0.018 beyond both of its corners.
    const Vec3 start = from - along * 0.6f, end = to + along * 0.6f;
    Vertex* vertex = &mesh.vertices[4 * i];
    vertex[0].position = start - across;
    vertex[1].position = start + across;
    vertex[2].position = end - across;
    vertex[3].position = end + across;
    const auto first = static_cast<std::uint32_t>(4 * i);
    std::uint32_t* index = &mesh.indices[6 * i];
    for (const std::uint32_t corner : {0, 2, 1, 1, 2, 3}) *index++ = first + corner;
  }
}

}  // namespace

void FieldOfView::Describe(Schema<FieldOfView>& schema) {
  using Self = FieldOfView;
  schema.RequiredFields<&Self::targetMask, &Self::obstructionMask, &Self::viewMeshFilter, &Self::rim>();
  schema.Fields<&Self::radius, &Self::angle, &Self::meshResolution, &Self::edgeResolveIterations,
                &Self::edgeDstThreshold>();
}

void FieldOfView::OnEnable() {
  WhileEnabled(LevelsManager::LevelFail, &FieldOfView::StopFOV);
  WhileEnabled(LevelsManager::PlayerThrowEvent, &FieldOfView::StopFOV);
  WhileEnabled(LevelsManager::StartIntro, &FieldOfView::StopFOV);
  WhileEnabled(LevelsManager::StartLevel, &FieldOfView::StartFOV);
  WhileEnabled(LevelsManager::NextTask, &FieldOfView::NextTask);
  // The routine ends when the object is hidden, so each enabling has to start it again.
  StartLooking();
}

void FieldOfView::OnStart() {
  Tint(kAlphaAtFirst);
  radius = GameDificulty::Instance().DifficultyValue(radius, 5);
  angle = GameDificulty::Instance().DifficultyValue(angle, 75);
}

void FieldOfView::OnLateFrame(float) {
  if (FOVCheck_) DrawFieldOfView();
}

void FieldOfView::StartFOV() {
  FOVCheck_ = true;
  viewMeshFilter->Object().SetActive(true);
}

void FieldOfView::StopFOV() {
  // The looking routine runs on, but its checks return at once, and canSeePlayer keeps its value.
  FOVCheck_ = false;
  viewMeshFilter->Object().SetActive(false);
}

void FieldOfView::NextTask() {
  StartFOV();
  StartLooking();
}

// Seeing.

void FieldOfView::StartLooking() {
  // NextTask may come while the routine still runs; a second one would double the looks.
  if (!looking_.IsRunning()) looking_ = StartRoutine(KeepLooking());
}

Routine FieldOfView::KeepLooking() {
  while (true) {
    co_await Seconds(kLookInterval);
    FieldOfViewCheck();
  }
}

void FieldOfView::FieldOfViewCheck() {
  if (!FOVCheck_) return;
  const auto inRange = Physics::OverlapSphere(Object().Position(), radius, {targetMask, Triggers::Ignore});
  // With nobody in range and the child not seen before, there is no sight to lose, and the tint
  // stays as it is.
  if (inRange.empty() && !canSeePlayer) return;
  // Only the first object found is tested.
  if (!inRange.empty() && IsInSight(inRange.front()->Object().Position())) return See();
  LoseSight();
}

bool FieldOfView::IsInSight(Vec3 target) const {
  const Vec3 from = Object().Position(), lift = kUp * kRayHeight;
  // The angle is the whole opening of the cone: 90 allows 45 degrees to either side. Both ends of
  // the line are lifted, as are the rays of the outline, so that what is drawn matches what is
  // seen.
  return Angle(target - from, Object().Forward()) < angle / 2 &&
         !Physics::Linecast(from + lift, target + lift, {obstructionMask, Triggers::Ignore});
}

void FieldOfView::See() {
  const Ref<AI_Minion> follower = AI_MinionManager::FollowerToTake(Object().Position());
  // A follower near the enemy is taken instead of the child, and canSeePlayer is then not set.
  if (!follower) {
    canSeePlayer = true;
  } else if (follower->IsFollowing()) {
    canSeeMinion = true;
    GetComponent<EnemyAI>()->TakeFollower(*follower);
  }
  Tint(kAlphaSeeing);
  PlayDetectedHaptic();
}

void FieldOfView::LoseSight() {
  canSeePlayer = canSeeMinion = false;
  // Arms the vibration again, so there is one for each sighting and not one for each look.
  canPlayHaptic_ = true;
  Tint(kAlphaLost);
}

void FieldOfView::PlayDetectedHaptic() {
  if (std::exchange(canPlayHaptic_, false)) Device::Vibrate(Haptic::Medium);
}

// Drawing.

void FieldOfView::Tint(float alpha) { viewMeshFilter->GetMaterial().color = {1, 0, 0, alpha}; }

void FieldOfView::DrawFieldOfView() {
  std::vector<Vec3> corners = Outline();
  // A scale of zero on any axis leaves the matrix without an inverse, so such an object goes the
  // slower way, corner by corner.
  if (glm::all(glm::notEqual(Object().WorldScale(), Vec3(0)))) {
    const Mat4 toLocal = glm::affineInverse(Object().LocalToWorld());
    for (Vec3& corner : corners) corner = Flat(Vec3(toLocal * Vec4(corner, 1)));
  } else {
    for (Vec3& corner : corners) corner = Flat(Object().InverseTransformPoint(corner));
  }
  // A grown-up who stands still in a still room keeps the cone it has, and the meshes are not sent again.
  if (corners == shownCorners_) return;
  FillFan(viewMeshFilter->EditMesh(), corners);
  FillBorder(rim->EditMesh(), corners);
  shownCorners_ = std::move(corners);
}

std::vector<Vec3> FieldOfView::Outline() const {
  // At least one step, because the count is a divisor below. An angle of 75 at a resolution of 0.2
  // gives 15 steps, hence 16 rays 5 degrees apart.
  const int stepCount = std::max(1L, std::lrint(angle * meshResolution));
  const float leftEdge = YawOf(Object().Forward()) - angle / 2;
  std::vector<Vec3> points{Object().Position()};
  // The tip and the rays take stepCount + 2 places; the other six are for edge points.
  points.reserve(stepCount + 8);
  const RayFan fan = Fan();
  ViewCastInfo previous;
  for (int i = 0; i <= stepCount; ++i) {
    const ViewCastInfo cast = ViewCast(fan, leftEdge + angle * i / stepCount);
    // Two hits far apart in distance lie on different obstacles, though both rays hit. Two misses
    // both measure the radius and need no test.
    const bool jumps = cast.hit && std::abs(previous.dst - cast.dst) > edgeDstThreshold;
    // The first ray has no neighbour to be compared with, as previous is still blank.
    if (i > 0 && (cast.hit != previous.hit || jumps)) {
      const EdgeInfo edge = FindEdge(fan, previous, cast);
      // The point on the earlier ray's side goes first, which keeps the corners in order from left
      // to right.
      if (edge.pointA) points.push_back(*edge.pointA);
      if (edge.pointB) points.push_back(*edge.pointB);
    }
    points.push_back(cast.point);
    previous = cast;
  }
  return points;
}

/// Every ray of the outline starts where this one does, and lies within the cone.
RayFan FieldOfView::Fan() const {
  return {Object().Position() + kUp * kRayHeight,
          radius,
          {obstructionMask, Triggers::Ignore},
          Object().Forward(),
          angle / 2};
}

FieldOfView::ViewCastInfo FieldOfView::ViewCast(float globalAngle) const { return ViewCast(Fan(), globalAngle); }

FieldOfView::ViewCastInfo FieldOfView::ViewCast(const RayFan& fan, float globalAngle) const {
  const Ray ray{Object().Position() + kUp * kRayHeight, DirFromAngle(globalAngle, true)};
  const std::optional<RayHit> hit = fan.Raycast(ray.direction, radius);
  // A ray that hits nothing ends at the radius, on the outer arc of the cone.
  const float distance = hit ? hit->distance : radius;
  return {hit.has_value(), ray.At(distance), distance, globalAngle};
}

FieldOfView::EdgeInfo FieldOfView::FindEdge(const ViewCastInfo& minViewCast, const ViewCastInfo& maxViewCast) const {
  return FindEdge(Fan(), minViewCast, maxViewCast);
}

FieldOfView::EdgeInfo FieldOfView::FindEdge(const RayFan& fan, const ViewCastInfo& minViewCast,
                                            const ViewCastInfo& maxViewCast) const {
  float minAngle = minViewCast.angle, maxAngle = maxViewCast.angle;
  EdgeInfo edge;
  for (int i = 0; i < edgeResolveIterations; ++i) {
    // Halves the gap each time: between 10 and 14 degrees it tries 12, and if that ray is like the
    // one at 10, then 13. After three rounds half a degree is left.
    const ViewCastInfo cast = ViewCast(fan, (minAngle + maxAngle) / 2);
    // The comparison is with the ray at the original end, not with the last one tried. A side that
    // no middle ray resembled keeps its point empty, which is why Outline checks both.
    const bool isLikeMin = cast.hit == minViewCast.hit && std::abs(minViewCast.dst - cast.dst) <= edgeDstThreshold;
    (isLikeMin ? minAngle : maxAngle) = cast.angle;
    (isLikeMin ? edge.pointA : edge.pointB) = cast.point;
  }
  return edge;
}

Vec3 FieldOfView::DirFromAngle(float angleInDegrees, bool angleIsGlobal) const {
  // A local angle counts from where the character faces, so its yaw is added.
  return YawDirection(angleInDegrees + (angleIsGlobal ? 0 : YawOf(Object().Forward())));
}

}  // namespace game
