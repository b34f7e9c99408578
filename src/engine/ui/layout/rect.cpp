/*
 * Works out where a rectangle lies, from the area of its parent or the slot that a layout gave it,
 * and keeps its object's transform in step. Place does this for one rectangle; LayOut runs it down
 * the tree, with the elements' Arrange after the children, and repeats until nothing changes. The
 * functions that read or change a position or size call Refresh, which places only the line of
 * parents and runs no Arrange, so slots stay as the last layout left them.
 */
#include "engine/ui/layout/rect.h"

#include "engine/base/text/text.h"
#include "engine/content/schema.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Ends the rounds when layouts keep undoing each other's changes.
constexpr int kMaxLayoutRounds = 6;

const Registered<Rect> registered;

// clang-format off
const std::map<std::string_view, Vec4> kAnchors{
    {"TopLeft", {0, 1, 0, 1}},     {"Top", {0.5, 1, 0.5, 1}},        {"TopRight", {1, 1, 1, 1}},
    {"Left", {0, 0.5, 0, 0.5}},    {"Center", {0.5, 0.5, 0.5, 0.5}}, {"Right", {1, 0.5, 1, 0.5}},
    {"BottomLeft", {0, 0, 0, 0}},  {"Bottom", {0.5, 0, 0.5, 0}},     {"BottomRight", {1, 0, 1, 0}},
    {"TopEdge", {0, 1, 1, 1}},     {"Across", {0, 0.5, 1, 0.5}},     {"BottomEdge", {0, 0, 1, 0}},
    {"LeftEdge", {0, 0, 0, 1}},    {"Upright", {0.5, 0, 0.5, 1}},    {"RightEdge", {1, 0, 1, 1}},
    {"Fill", {0, 0, 1, 1}}};
// clang-format on

Vec4 NamedAnchor(const Node& node) {
  if (const auto found = kAnchors.find(node.Text()); found != kAnchors.end()) return found->second;
  std::vector<std::string_view> known;
  known.reserve(kAnchors.size());
  for (const auto& [name, corners] : kAnchors) known.push_back(name);
  node.Fail("unknown anchor '{}'{}", node.Text(), Suggestion(node.Text(), known));
}

}  // namespace

void Anchor::Read(const Node& node, ReadContext context) {
  Sides written;
  if (node.IsList()) written.Read(node, context);
  const Vec4 corners = node.IsList() ? written.widths : NamedAnchor(node);
  min = corners;
  max = {corners.z, corners.w};
}

void Rect::Describe(Schema<Rect>& schema) {
  schema.Fields<&Rect::anchor, &Rect::pivot, &Rect::at, &Rect::size, &Rect::margin, &Rect::ignoreLayout>();
  schema.Shorthand<&Rect::size>();
  schema.AfterRead<&Rect::AnchorBySize>();
}

void Rect::AnchorBySize(const Node& node) {
  // The default anchor stretches both ways, and Place would then ignore the size.
  if (node.Find("size") && !node.Find("anchor")) anchor.min = anchor.max = Vec2(0.5f);
}

Rect* Rect::Find(const SceneObject& object) {
  for (const auto& component : object.Components()) {
    const Component& candidate = *component;
    if (typeid(candidate) == typeid(Rect)) return static_cast<Rect*>(component.get());
  }
  return nullptr;
}

Rect& Rect::Of(Transform& object) {
  Rect* rect = Find(object.Object());
  return rect ? *rect : *object.Object().AddComponent<Rect>();
}

Vec2 Rect::AnchoredPosition() {
  Refresh();
  return at;
}

void Rect::SetAnchoredPosition(Vec2 position) {
  const Area parent = Refresh();
  // Only after Refresh: if the object had been moved through its transform, Place would overwrite
  // `at` with that move.
  at = position;
  Place(parent);
}

void Rect::SetSize(Vec2 newSize) {
  size = newSize;
  Refresh();
}

void Rect::SetAnchors(Vec2 min, Vec2 max) {
  const Area parent = Refresh();
  anchor = {{min, max}};
  Place(parent);
}

Area Rect::LocalArea() {
  Refresh();
  return area_;
}

Vec2 Rect::ScreenPosition() {
  Refresh();
  return Object().Position();
}

void Rect::SetScreenPosition(Vec2 position) {
  const Area parent = Refresh();
  // Place sees that the object is no longer at placedAt_ and turns the move into a new `at`.
  Object().SetPosition({position, 0});
  Place(parent);
}

Area Rect::ScreenArea() {
  Refresh();
  return LaidOutOnScreen();
}

Vec2 Rect::ScreenToLocal(Vec2 point) {
  Refresh();
  return Object().InverseTransformPoint({point, 0});
}

void Rect::RebuildLayout() { LayOut(Refresh(), Include::Active); }

const std::vector<Ref<Element>>& Rect::Elements() {
  const auto& components = Object().Components();
  // Comparing the count and the last component spares a search through the components at every
  // layout.
  if (components.size() != knownComponents_ || lastKnownComponent_ != components.back().get()) {
    elements_ = Object().GetComponents<Element>();
    knownComponents_ = components.size();
    lastKnownComponent_ = components.back().get();
    isCanvas_ = static_cast<bool>(GetComponent<Canvas>());
  }
  return elements_;
}

bool Rect::Seat(const Component& layout, const Area& slot) {
  // A new layout starts without an offset. Taking the present position as placedAt_ keeps Place
  // from reading it as a move and carrying it into `at`. Under the same layout `at` stays, so an
  // offset outlasts a change of slot.
  if (seatedBy_ != &layout) {
    at = {};
    placedAt_ = Object().LocalPosition();
  } else if (slot == slot_) {
    return false;
  }
  seatedBy_ = layout;
  slot_ = slot;
  return true;
}

// Everything above, up to the highest canvas, is placed first, from the top down.
Area Rect::Refresh() {
  const SceneObject* highestCanvas = nullptr;
  // Goes on past the first canvas found, since canvases may nest and an inner one is placed within
  // its parents.
  for (Ref<SceneObject> object = Object().Parent(); object; object = object->Parent()) {
    if (object->GetComponent<Canvas>()) highestCanvas = object.Get();
  }
  Area parentArea = highestCanvas ? PlaceDownTo(*Object().Parent(), *highestCanvas) : Area{};
  Place(parentArea);
  return parentArea;
}

Area Rect::PlaceDownTo(SceneObject& object, const SceneObject& top) {
  const Area parentArea = &object == &top ? Area{} : PlaceDownTo(*object.Parent(), top);
  Rect& rect = Of(object);
  rect.Place(parentArea);
  return rect.area_;
}

bool Rect::Place(const Area& parent) {
  const Area before = area_;
  SceneObject& object = Object();
  // Brings isCanvas_, and the elements_ that LayOutOnce walks, up to date.
  Elements();
  if (const Ref<Canvas> canvas = isCanvas_ ? GetComponent<Canvas>() : nullptr; canvas && canvas->IsRoot()) {
    area_ = canvas->PlaceRoot(*this);
    return area_ != before;
  }
  if (seatedBy_ && (!seatedBy_->IsEnabled() || object.Parent() != &seatedBy_->Object() || ignoreLayout)) {
    seatedBy_ = nullptr;
  }

  const Area& frame = seatedBy_ ? slot_ : parent;
  const Area span{frame.At(anchor.min), frame.At(anchor.max)};
  const Area inner = span.Inset(margin.widths);
  Vec2 outcome = size;
  Vec2 origin = span.min;
  // In a parent from -200 to 200, an anchor over its whole width with margins of 10 and 30 leaves
  // -190 to 170: length 360, and -10 for a pivot of 0.5. Margins wider than the parent give length
  // 0, not a negative one.
  for (const int axis : {0, 1}) {
    if (!Stretches(axis)) continue;
    outcome[axis] = std::max(inner.Size()[axis], 0.0f);
    origin[axis] = inner.At(pivot)[axis];
  }
  area_ = {-outcome * pivot, outcome * (1.0f - pivot)};

  const Vec3 position = object.LocalPosition();
  // Something else has moved the object, so its new position becomes the offset: origin 50 and a
  // local x of 70 give 20. Comparing with placedAt_, not with origin + at, keeps a change of the
  // parent's size from counting as such a move.
  if (Vec2(position) != placedAt_) at = Vec2(position) - origin;
  if (Vec2(position) != origin + at) object.SetLocalPosition({origin + at, position.z});
  placedAt_ = object.LocalPosition();
  return area_ != before;
}

void Rect::LayOut(const Area& parent, Include include) {
  for (int round = 0; round < kMaxLayoutRounds && LayOutOnce(parent, include); ++round) {
  }
}

// Children come first, so that a layout knows their sizes. What it then changes is taken up by the next round.
bool Rect::LayOutOnce(const Area& parent, Include include) {
  bool changed = Place(parent);
  const auto& children = Object().OwnedChildren();
  for (std::size_t i = 0; i < children.size(); ++i) {  // NOLINT(modernize-loop-convert): laying out may add children
    // A canvas lays out its hidden objects as it wakes, when adding a component would wake the others out of turn.
    Rect* child = include == Include::Hidden    ? Find(*children[i])
                  : children[i]->IsActiveSelf() ? &Of(*children[i])
                                                : nullptr;
    if (child) changed |= child->LayOutOnce(area_, include);
  }
  // Place reports only a changed area, and runs before Arrange; a size that an element sets has to
  // be noticed here to get its round.
  const Vec2 sizeBefore = size;
  for (const Ref<Element>& element : elements_) {
    if (element && element->IsEnabled()) changed |= element->Arrange(*this);
  }
  return changed || size != sizeBefore;
}

void ReadValue(Ref<Rect>& value, const Node& node, ReadContext context) {
  value = node.IsNull() ? nullptr : &Rect::Of(ReadObject(node, context));
}

}  // namespace engine
