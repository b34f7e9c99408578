/*
 * Keeps a list of the enabled canvases and lays out the roots among them, in the frame loop's
 * layout phase and when the screen is resized. A canvas joins the list in OnEnable and leaves it
 * in OnDisable; nested ones stay in it but are passed over by IsRoot. PlaceRoot gives a root its
 * area, and ToWorld its matrix for a given view. The Affect methods alter the surroundings handed
 * to them: a canvas overwrites values, while a group or a mask can only narrow them.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/content/schema.h"
#include "engine/device/screen.h"
#include "engine/render/view.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/drawing.h"
#include "engine/ui/touches.h"

namespace engine {
namespace {

const Registered<Canvas, CanvasGroup, Mask> registered;

struct Canvases {
  Canvases() {
    FrameLoop::On(Phase::Input, [](float) { Touches::Dispatch(); });
    FrameLoop::On(Phase::Layout, [this](float) { LayOut(Include::Active); });
    Screen::Resized.Add([this] { LayOut(Include::Hidden); });
    DrawCanvasesFromNowOn();
  }

  void LayOut(Include include) {
    // NOLINTNEXTLINE(modernize-loop-convert): laying out may enable canvases
    for (std::size_t i = 0; i < enabled.size(); ++i) {
      // A copy, not a reference: a canvas enabled during the layout is pushed onto the vector,
      // which may move its elements.
      const Ref<Canvas> canvas = enabled[i];
      if (canvas && canvas->IsRoot()) Guarded(canvas, [&] { canvas->GetRect().LayOut({}, include); });
    }
  }

  std::vector<Ref<Canvas>> enabled;
};

PerRun<Canvases> canvases;

// Sibling indices from the topmost ancestor down: the second child of the first root gives {0, 1}.
// Vectors compare element by element, so a parent sorts before its children.
std::vector<int> PathOf(const SceneObject& object) {
  std::vector<int> path = object.Parent() ? PathOf(*object.Parent()) : std::vector<int>();
  path.push_back(object.SiblingIndex());
  return path;
}

}  // namespace

void Canvas::Describe(Schema<Canvas>& schema) {
  schema.Fields<&Canvas::sortOrder, &Canvas::space, &Canvas::faceCamera, &Canvas::throughWalls>();
  schema.Shorthand<&Canvas::sortOrder>();
  schema.AfterRead<&Canvas::GiveRects>();
}

void Canvas::GiveRects(const Node&) {
  Object().AnyInTree(Include::Hidden, [](SceneObject& object) {
    Rect::Of(object);
    return false;
  });
}

std::vector<Ref<Canvas>> Canvas::Roots() {
  std::vector<Ref<Canvas>> roots = canvases->enabled;
  std::erase_if(roots, [](const Ref<Canvas>& canvas) { return !canvas || !canvas->IsRoot(); });
  std::ranges::sort(roots, {}, [](const Ref<Canvas>& canvas) { return PathOf(canvas->Object()); });
  return roots;
}

Area Canvas::SafeArea() { return Area{{}, Screen::Size()}.Inset(*unsafeSides); }

// The search up the tree is repeated only when the direct parent differs from the one remembered.
bool Canvas::IsRoot() const {
  const Ref<SceneObject> parent = Object().Parent();
  if (parentKnown_ != parent) {
    parentKnown_ = parent;
    isRoot_ = !parent || !parent->GetComponentInParent<Canvas>();
  }
  return isRoot_ || !parent;
}

Mat4 Canvas::ToWorld(const View& view) const {
  if (!faceCamera) return Object().LocalToWorld();
  // Turned like the view but kept at its own position. The absolute scale keeps a negative one
  // from mirroring the canvas.
  return Compose(Object().Position(), LookRotation(view.Forward(), view.Up()), glm::abs(Object().WorldScale()));
}

Area Canvas::PlaceRoot(const Rect& rect) {
  // The area lies round the pivot: a size of (200, 100) with a pivot of (0.5, 0) spans (-100, 0)
  // to (100, 100).
  if (space == Space::World) return {-rect.size * rect.pivot, rect.size * (1.0f - rect.pivot)};
  SceneObject& object = Object();
  if (placedFor_ != std::pair(object.Revision(), Screen::Size())) {
    object.SetPose({Screen::Size() / 2.0f, 0}, {});
    // Cancels the parent's scale, so 2 above gives 0.5 here. The lower bound avoids a division by
    // zero.
    object.SetLocalScale(object.Parent() ? 1.0f / glm::max(object.Parent()->WorldScale(), 1e-6f) : Vec3(1));
    // The revision is read after the writes above, so that they do not count as a change next
    // time.
    placedFor_ = {object.Revision(), Screen::Size()};
  }
  return Area::Around({}, Screen::Size());
}

void Canvas::Affect(Surroundings& surroundings, const Area&) const {
  surroundings.sortOrder = sortOrder;
  surroundings.clip = space == Space::Screen ? Area{{}, Screen::Size()} : Area::Everywhere();
}

void Canvas::OnEnable() {
  canvases->enabled.push_back(this);
  // Lays out at once, hidden objects included, rather than waiting for the next layout phase.
  if (IsRoot()) GetRect().LayOut({}, Include::Hidden);
}

void Canvas::OnDisable() { std::erase(canvases->enabled, this); }

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
  schema.Fields<&CanvasGroup::alpha, &CanvasGroup::interactable, &CanvasGroup::blocksTouch>();
  schema.Shorthand<&CanvasGroup::alpha>();
}

void CanvasGroup::Affect(Surroundings& surroundings, const Area&) const {
  // Nested groups multiply: 0.5 within 0.5 leaves 0.25. The flags below can be switched off by a
  // group but not on again by one further in.
  surroundings.alpha *= Clamp01(alpha);
  surroundings.interactable &= interactable;
  surroundings.blocksTouch &= blocksTouch;
}

void Mask::Affect(Surroundings& surroundings, const Area& area) const {
  // The area is brought into the space of the clip first. Intersecting lets nested masks narrow
  // each other.
  surroundings.clip = surroundings.clip.Intersection(area.Transformed(surroundings.transform));
}

}  // namespace engine
