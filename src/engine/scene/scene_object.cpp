/*
 * Implements the tree node that owns its children and components, and decides when those
 * components wake, sleep and end. An object is active if it is shown itself, is not dying and has
 * an active parent, with the world as the root of all activity. Whatever can change this ends in
 * RefreshActivity, which first updates the flags of the subtree and then lets the components of
 * each changed object catch up. Detach and Adopt move ownership between parents; Detach alone
 * leaves activity as it was, so its callers must see to that.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/component.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_manager.h"

namespace engine {

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() {
  // One at a time, so that a component's destructor still finds a sound tree around it.
  while (!children_.empty()) children_.back()->Detach();
  while (!components_.empty()) {
    // Leaves the list before it is destroyed at the end of this pass, so its destructor does not
    // meet itself there. The last added goes first.
    const std::unique_ptr<Component> last = std::move(components_.back());
    components_.pop_back();
  }
}

Ref<SceneObject> SceneObject::Create(std::string name) { return SceneManager::ActiveScene().AddChild(std::move(name)); }

std::string SceneObject::DebugName() const { return Parent() ? parent_->DebugName() + "/" + name : name; }

void SceneObject::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActivity();
}

void SceneObject::Destroy() {
  // The reference is empty if the object has gone by then, so asking twice does no harm.
  FrameLoop::AtDestruction([self = Ref(this)] {
    if (self) self->DestroyNow();
  });
  // Inside SyncComponents the object is made inactive at once, which ends the loop that creates
  // its components. Otherwise it stays active until the destruction runs.
  if (waking_) {
    dying_ = true;
    RefreshActivity();
  }
}

void SceneObject::DestroyAfter(float seconds) {
  // The object is also the call's owner: the scheduler drops the call if the owner dies first, so
  // the captured pointer is not used after that.
  Scheduler::CallLater(this, {}, seconds, [this] { Destroy(); });
}

void SceneObject::DestroyNow() {
  dying_ = true;
  RefreshActivity();
  // Hidden ones are included because the subtree has just been made inactive. The list is a
  // snapshot, so each entry is checked again: an earlier Finish may have destroyed a component or
  // moved its object elsewhere.
  for (const Ref<Component>& component : GetComponentsInChildren<Component>(Include::Hidden)) {
    if (component && component->Object().IsUnder(*this)) component->Finish();
  }
  // The returned owner is discarded, which deletes this object if it had a parent. Nothing may
  // touch its members afterwards.
  Detach();
}

// Hides the world from callers, so a scene seems to have no parent. Code that needs the real link
// uses parent_.
Ref<SceneObject> SceneObject::Parent() const { return parent_ && !parent_->isWorld_ ? parent_ : nullptr; }

SceneObject& SceneObject::Scene() { return Parent() ? parent_->Scene() : *this; }

void SceneObject::SetParent(Ref<Transform> parent, Keep keep) {
  SceneObject& target = parent ? parent->Object() : Scene();
  if (&target == parent_) return;
  // An object without a parent has no owner to take it from, and one put under itself or its own
  // descendant would cut a loop out of the tree.
  if (!parent_ || target.IsUnder(*this)) {
    throw std::invalid_argument(fmt::format("{} cannot be put under {}", DebugName(), target.DebugName()));
  }
  // Must be read while the old parent still counts.
  const WorldPlace before = World();
  target.children_.push_back(Detach());
  parent_ = &target;
  MarkStale();
  if (keep == Keep::WorldPlace) {
    SetPose(before.matrix[3], before.rotation);
    // A world scale of 2 under a target scaled by 4 becomes a local scale of 0.5. A target scaled
    // to 0 gives no finite result, and the local scale then stays as it is.
    if (const Vec3 scale = before.scale / target.WorldScale(); IsFinite(scale)) SetLocalScale(scale);
  }
  RefreshActivity();
}

void SceneObject::KeepAcrossLoads() {
  // Only this object and what is below it move: a child leaves its parent behind.
  if (&Scene() != &SceneManager::KeptObjects()) SetParent(SceneManager::KeptObjects());
}

bool SceneObject::IsUnder(const Transform& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

SceneObject& SceneObject::AddChild(std::string childName) {
  return *Adopt(std::make_unique<SceneObject>(std::move(childName)));
}

Ref<SceneObject> SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  // Refers to the object and not to its slot, so it stays valid if waking components add siblings
  // and the list grows.
  SceneObject& adopted = *children_.emplace_back(std::move(child));
  adopted.parent_ = this;
  adopted.MarkStale();
  adopted.RefreshActivity();
  return adopted;
}

// Empties the slot and hands over ownership; a caller that drops the result destroys the object.
// Null without a parent.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  if (!parent_) return nullptr;
  auto& siblings = parent_->children_;
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<SceneObject> self = std::move(*place);
  siblings.erase(place);
  parent_ = nullptr;
  return self;
}

Ref<SceneObject> SceneObject::Child(int index) const {
  return index >= 0 && index < ChildCount() ? children_[index].get() : nullptr;
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.emplace_back(child.get());
  return children;
}

int SceneObject::SiblingIndex() const {
  // Searches from the back, so the last child, which the destructor detaches each time, is found
  // at once.
  int index = parent_ ? parent_->ChildCount() - 1 : 0;
  while (index > 0 && parent_->children_[index].get() != this) --index;
  return index;
}

void SceneObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  SceneObject& parent = *parent_;
  std::unique_ptr<SceneObject> self = Detach();
  // The count no longer includes this object: among three siblings, index 9 is clamped to 2, which
  // is the end. Activity is not refreshed, so components hear nothing of the move.
  parent.children_.insert(parent.children_.begin() + std::clamp(index, 0, parent.ChildCount()), std::move(self));
  parent_ = &parent;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  // Breadth first: each level is compared before the one below it, which makes the first match the
  // nearest.
  std::vector<const SceneObject*> queue{this};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    for (const auto& child : queue[next]->children_) {
      if (child->name == first) {
        const Ref<SceneObject> found =
            slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
        // If this "Arm" has no "Hand" below it, the search goes on to the next "Arm".
        if (found) return found;
      }
      if (!child->children_.empty()) queue.push_back(child.get());
    }
  }
  return nullptr;
}

bool SceneObject::AnyInTree(Include include, const std::function<bool(SceneObject&)>& visit) {
  return visit(*this) || std::ranges::any_of(children_, [&](const auto& child) {
           return (include == Include::Hidden || child->activeSelf_) && child->AnyInTree(include, visit);
         });
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  components_.push_back(std::move(component));
  // On a sleeping object the component is only stored, and is created when the object first
  // becomes active.
  if (active_) SyncComponents();
}

Ref<Component> SceneObject::FindComponent(Reach reach, Include include,
                                          const std::function<bool(Component&)>& test) const {
  for (const auto& component : components_) {
    if (test(*component)) return component.get();
  }
  if (reach == Reach::Parents && parent_) return parent_->FindComponent(reach, include, test);
  if (reach != Reach::Children) return nullptr;
  for (const auto& child : children_) {
    // The include setting is applied to descendants only; the object the search starts from is
    // looked at even if hidden.
    if (include == Include::Active && (!child->activeSelf_ || child->dying_)) continue;
    if (const Ref<Component> found = child->FindComponent(reach, include, test)) return found;
  }
  return nullptr;
}

// The whole subtree changes before any component hears of it, so a waking component finds the others active.
void SceneObject::RefreshActivity() {
  std::vector<Ref<SceneObject>> changed;
  MarkActivity(changed);
  for (const Ref<SceneObject>& object : changed) object->SyncComponents();
}

void SceneObject::MarkActivity(std::vector<Ref<SceneObject>>& changed) {
  const bool active = activeSelf_ && !dying_ && (parent_ ? parent_->active_ : isWorld_);
  // Descendants depend on this value, so if it stays the same the walk can stop. A child hidden by
  // its own flag keeps its whole branch asleep when the parent is shown.
  if (active == active_) return;
  active_ = active;
  if (!components_.empty()) changed.emplace_back(this);
  for (const auto& child : children_) child->MarkActivity(changed);
}

// By index, because a callback may add components. All are created before any is enabled, so that a second singleton
// is gone before its neighbours have subscribed to anything.
void SceneObject::SyncComponents() {
  // Callbacks can lead back into this method, so the outer value is restored at the end. If a
  // component calls Destroy while being created, the nested run leaves waking_ true, and the outer
  // creation loop then stops because active_ is false.
  const bool wasWaking = waking_;
  waking_ |= active_ && std::ranges::any_of(components_, [](const auto& component) { return !component->created_; });
  for (std::size_t i = 0; i < components_.size() && active_; ++i) components_[i]->Create();
  // NOLINTNEXTLINE(modernize-loop-convert): waking may add components
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->Sync();
  waking_ = wasWaking;
}

}  // namespace engine
