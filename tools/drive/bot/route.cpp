/*
 * Finds the child's next step by a best-first search over cells and time. Every move takes one
 * tick, so a node says where the child is and when, and its cost adds up time, nuisance, exposure
 * to watchers and closeness to chasers. Chasers are simulated separately along each branch, since
 * they react to the child. The search looks up to 12 seconds ahead, but only the first step is
 * returned; the caller is expected to ask again as things change.
 */
#include "drive/bot/route.h"

#include <algorithm>
#include <array>
#include <optional>
#include <queue>

namespace drive {
namespace {

using namespace engine;
using Cell = FloorPlan::Cell;

constexpr float kTick = Forecast::kTick;
// Bounds the work of one search. When it is used up, the node taken last decides the step, even if
// it is far from the goal.
constexpr int kMostNodes = 12'000;
constexpr std::size_t kMostChasers = 3;

struct Node {
  Cell cell;
  int tick = 0;
  int parent = -1;
  float cost = 0;
  std::array<Vec3, kMostChasers> chasers;  ///< Where each has got to, had the child come this way.
};

class Search {
 public:
  explicit Search(const RouteQuestion& question) : q_(question), plan_(question.plan) {
    // Cells covered in a tick: at 4 m/s it is 4, and it is at least 1 however slow the child is.
    const float reach = std::max(1.f, q_.speed * kTick / FloorPlan::kCell);
    for (int yaw = 0; yaw < 360; yaw += 15) {
      // Directions 15 degrees apart can round to the same cell when the reach is short, so repeats
      // are left out.
      const Cell move(glm::round(Vec2(Sin(yaw), Cos(yaw)) * reach * 0.95f));
      if (std::ranges::find(moves_, move) == moves_.end()) moves_.push_back(move);
    }
    // Short steps get it through narrow places.
    for (int around = 0; around < 9; ++around) moves_.emplace_back(around % 3 - 1, around / 3 - 1);
  }

  std::optional<Vec3> Run() {
    Node first{plan_.NearestFree(q_.start, q_.mindDanger)};
    // No free cell to start from, or no way to the goal, means no step at all.
    if (!plan_.At(first.cell).isFree || Remaining(first.cell) >= FloorPlan::kUnreachable) return std::nullopt;
    for (std::size_t i = 0; i < ChaserCount(); ++i) first.chasers[i] = q_.forecast.chasers[i].position;
    Open(first);

    int best = 0;
    for (int taken = 0; !open_.empty() && taken < kMostNodes;) {
      best = open_.top().second;
      open_.pop();
      // A copy, because Open() appends to `nodes_` and may move its storage while this node is
      // still being expanded.
      const Node node = nodes_[best];
      // Stops at the end of the forecast or within 0.4 of the goal. The start itself is exempt
      // from the second test, so that a step is still found when already close.
      if (node.tick == Forecast::kTicks || (node.tick > 0 && Remaining(node.cell) < 0.4f)) break;
      // The same cell and tick can be queued by several ways, and only the first one taken is
      // expanded.
      if (IsClosed(node.cell, node.tick)) continue;
      closed_[node.tick * plan_.CellCount() + plan_.IndexOf(node.cell)] = true;
      ++taken;
      for (const Cell& move : moves_) Try(node, best, move);
    }

    while (nodes_[best].tick > 1) best = nodes_[best].parent;
    return nodes_[best].cell == first.cell ? std::nullopt : std::optional(plan_.CenterOf(nodes_[best].cell));
  }

 private:
  std::size_t ChaserCount() const { return std::min(q_.forecast.chasers.size(), kMostChasers); }
  float Remaining(Cell cell) const { return q_.toGoal[plan_.IndexOf(cell)]; }
  bool IsClosed(Cell cell, int tick) const { return closed_[tick * plan_.CellCount() + plan_.IndexOf(cell)]; }

  // The queue entry names the node by the current size of `nodes_`, so it has to be made before
  // the node is appended.
  void Open(const Node& node) {
    // Overrating what remains gives up the very shortest way for a much shorter search.
    open_.emplace(node.cost + 1.5f * Remaining(node.cell) / q_.speed, static_cast<int>(nodes_.size()));
    nodes_.push_back(node);
  }

  // Checks the cells along the move, so a fast child cannot jump a thin wall: (3, 1) tests (1, 0),
  // (2, 1) and (3, 1). The minimum of 1 avoids dividing by zero when waiting.
  bool CanPass(Cell from, Cell move) const {
    const int steps = std::max({std::abs(move.x), std::abs(move.y), 1});
    for (int step = 1; step <= steps; ++step) {
      const Vec2 along = Vec2(move) * static_cast<float>(step) / static_cast<float>(steps);
      if (!plan_.CanEnter(from + Cell(glm::round(along)), q_.mindDanger)) return false;
    }
    return true;
  }

  void Try(const Node& from, int fromIndex, Cell move) {
    // The next tick stays within `closed_`, because Run() stops at nodes of the last tick without
    // expanding them.
    if (!CanPass(from.cell, move) || IsClosed(from.cell + move, from.tick + 1)) return;
    Node node{from.cell + move, from.tick + 1, fromIndex, from.cost, from.chasers};
    const Vec3 place = plan_.CenterOf(node.cell);
    node.cost += kTick * (1 + q_.mindDanger * plan_.At(node.cell).nuisance);
    for (const Forecast::Watcher& watcher : q_.forecast.watchers)
      node.cost += q_.caution * Exposure(watcher, place, node.tick);
    for (std::size_t i = 0; i < ChaserCount(); ++i) {
      // The chaser moves first and the gap is measured after, so a step that lets it catch up pays
      // for it at once.
      node.chasers[i] = Chase(node.chasers[i], place, q_.forecast.chasers[i].speed * kTick);
      const float gap = glm::distance(node.chasers[i], place);
      // What is near in time is surer.
      node.cost += 200 * std::pow(InverseLerp(1.5f, 0.6f, gap), 2.f) / node.tick;
    }
    Open(node);
  }

  /// 1 in the cone or the enemy's way, less just outside, and 0 when well clear.
  float Exposure(const Forecast::Watcher& watcher, Vec3 place, int tick) const {
    constexpr float kMargin = 0.8f;
    const Forecast::Pose& pose = watcher.poses[tick];
    const float distance = glm::distance(pose.position, place);
    const float bump = InverseLerp(1.2f, 0.75f, distance);
    // Beyond the cone's reach and margin, or with no sight at all, only touching the body matters.
    if (distance > watcher.radius + 0.3f + kMargin || watcher.radius == 0) return bump;

    // One that turns about sweeps its cone past either side, between two ticks.
    const bool turnsAbout =
        Angle(watcher.poses[tick - 1].forward, watcher.poses[std::min(tick + 1, Forecast::kTicks)].forward) > 100;
    const float halfAngle = turnsAbout ? 180 : watcher.halfAngle;
    // Turns the angle past the cone's edge into metres along the arc: 10 degrees at 3 m is about
    // 0.52. Inside the cone it is negative.
    const float beside = glm::radians(Angle(place - pose.position, pose.forward) - halfAngle) * distance;
    const float outside = std::max(beside, distance - watcher.radius - 0.3f);
    // Full up to 0.15 m outside the cone and gone at 0.8. The cube makes it drop fast: halfway, at
    // 0.475, it is 0.125.
    const float sight = std::pow(InverseLerp(kMargin, 0.15f, outside), 3.f);
    // The grid is walked only if being seen would cost more than the bump, which spares most of
    // the line checks.
    if (sight <= bump || plan_.IsInView(pose.position, place)) return std::max(sight, bump);

    // The very edge of cover is none to rely on.
    const Vec3 aside = FromYaw(90) * Normalized(place - pose.position) * 0.3f;
    const bool peeksOut = plan_.IsInView(pose.position, place + aside) || plan_.IsInView(pose.position, place - aside);
    return std::max(bump, peeksOut * sight / 4);
  }

  /// A chaser goes straight for the child, and veers off from what is in its way.
  Vec3 Chase(Vec3 from, Vec3 child, float stride) const {
    if (glm::distance(from, child) < stride) return child;
    // Straight ahead is tried first, then 40 and 80 degrees to each side. The midpoint is tested
    // too, so a stride does not skip over a blocked cell, and if all fail the chaser stays put.
    for (const float veer : {0, 40, -40, 80, -80}) {
      const Vec3 to = from + YawDirection(YawOf(child - from) + veer) * stride;
      if (plan_.At(plan_.CellAt(to)).isFree && plan_.At(plan_.CellAt((from + to) / 2.f)).isFree) return to;
    }
    return from;
  }

  using Ranked = std::pair<float, int>;

  const RouteQuestion& q_;
  const FloorPlan& plan_;
  std::vector<Cell> moves_;
  std::vector<Node> nodes_;
  std::priority_queue<Ranked, std::vector<Ranked>, std::greater<>> open_;
  // One flag per cell and tick, with tick 0 included. It is sized from `plan_`, which must
  // therefore be declared before it.
  std::vector<bool> closed_ = std::vector<bool>((Forecast::kTicks + 1) * plan_.CellCount());
};

}  // namespace

// The search keeps references to the question and its plan, which is fine because it ends within
// this expression.
std::optional<Vec3> NextStep(const RouteQuestion& question) { return Search(question).Run(); }

}  // namespace drive
