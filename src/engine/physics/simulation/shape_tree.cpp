/*
 * Keeps bounds in a Bullet tree whose leaves point back to their shapes; each search refills one
 * shared list, which the collector sorts by id on its destruction, so that the tree's layout
 * doesn't decide the order.
 */
#include "engine/physics/simulation/shape_tree.h"

#include <algorithm>

namespace engine::simulation {
namespace {

/// How far a shape may move before the tree has to change.
constexpr float kSlack = 0.2f;

btDbvtVolume VolumeOf(const Bounds& bounds) { return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max)); }

struct Collector : btDbvt::ICollide {
  explicit Collector(std::vector<Shape*>& found) : found(found) { found.clear(); }
  ~Collector() override { std::ranges::sort(found, {}, &Shape::id); }

  using ICollide::Process;
  void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Shape*>(leaf->data)); }

  std::vector<Shape*>& found;
};

}  // namespace

void ShapeTree::Place(Shape& shape) {
  btDbvtVolume volume = VolumeOf(shape.bounds);
  if (shape.leaf) {
    // While the new bounds fit inside the leaf's, Bullet leaves the tree alone; otherwise it
    // stores them widened by the slack, so a search may also find shapes whose own bounds lie
    // outside it.
    tree_.update(shape.leaf, volume, kSlack);
  } else {
    shape.leaf = tree_.insert(volume, &shape);
  }
}

void ShapeTree::Remove(Shape& shape) { tree_.remove(std::exchange(shape.leaf, nullptr)); }

void ShapeTree::Collect(const Bounds& bounds) {
  Collector collector(found_);
  tree_.collideTV(tree_.m_root, VolumeOf(bounds), collector);
}

void ShapeTree::Collect(Vec3 from, Vec3 to) {
  Collector collector(found_);
  btDbvt::rayTest(tree_.m_root, ToBullet(from), ToBullet(to), collector);
}

}  // namespace engine::simulation
