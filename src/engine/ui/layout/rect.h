#pragma once

#include "engine/render/canvas/sprite.h"
#include "engine/scene/component.h"

namespace engine {

class Element;

/// A point, an edge or the whole of a rectangle, as fractions of it. Content writes [x, y], [left, bottom, right, top]
/// or a name: Center, Top, BottomLeft, ...; Fill; TopEdge, LeftEdge, ...; Across and Upright for the middle lines.
struct Anchor : Area {
  void Read(const Node& node, ReadContext context);
};

/// The rectangle of an object on a canvas; every one has it, whether content says so or not. It keeps the object's
/// position on its pivot, and follows when something else moves the object. So transforms, tweens and clips all work,
/// and on a screen canvas a world position is a screen position.
class Rect final : public Component {
 public:
  static void Describe(Schema<Rect>& schema);

  /// Adds one if there is none.
  static Rect& Of(Transform& object);
  static Rect* Find(const SceneObject& object);

  // Changes to these show at the next layout, or at once through the functions below.
  Anchor anchor{{Vec2(0), Vec2(1)}};  ///< On the parent. Center if content gives only a size.
  Vec2 pivot{0.5f};
  Vec2 at{0};      ///< From the anchor to the pivot.
  Vec2 size{100};  ///< On the axes along which the anchor is a point.
  Sides margin;    ///< On the axes along which the anchor stretches it.
  bool ignoreLayout = false;

  Vec2 AnchoredPosition();
  void SetAnchoredPosition(Vec2 position);

  /// As it comes out, stretched or not, before scaling.
  Vec2 Size() { return LocalArea().Size(); }
  void SetSize(Vec2 newSize);
  void SetAnchors(Vec2 min, Vec2 max);

  /// Round its pivot, in its own units.
  Area LocalArea();

  /// Of its pivot.
  Vec2 ScreenPosition();
  void SetScreenPosition(Vec2 position);
  Area ScreenArea();
  Vec2 ScreenToLocal(Vec2 point);

  /// Lays out it and what is shown below it now, without waiting for the end of the frame.
  void RebuildLayout();

  // The rest is for the toolkit, which works from the last layout.

  const Area& LaidOut() const { return area_; }
  Area LaidOutOnScreen() const { return area_.Transformed(Flattened(Object().LocalToWorld())); }
  bool Stretches(int axis) const { return anchor.min[axis] != anchor.max[axis]; }
  const std::vector<Ref<Element>>& Elements();

  /// Makes it anchor to `slot` in place of its parent, for as long as `layout` is enabled there. True if that is news.
  bool Seat(const Component& layout, const Area& slot);

  /// Places it within `parent`, and everything below it, until sizes have settled.
  void LayOut(const Area& parent, Include include);

 private:
  void OnEnable() override { Refresh(); }
  void AnchorBySize(const Node& node);

  /// Brings it and its parents up to date, and gives the area of its parent.
  Area Refresh();
  /// Places `object` and what lies between it and `top` above it, from the top down, and gives its area.
  static Area PlaceDownTo(SceneObject& object, const SceneObject& top);

  /// These tell whether a size has changed.
  bool Place(const Area& parent);
  bool LayOutOnce(const Area& parent, Include include);

  Area area_;
  Vec2 placedAt_{0};  ///< The local position that it last gave its object.
  Area slot_;
  Ref<const Component> seatedBy_;
  bool isCanvas_ = false;
  std::vector<Ref<Element>> elements_;
  std::size_t knownComponents_ = 0;
  Ref<Component> lastKnownComponent_;
};

/// A field may name any object.
void ReadValue(Ref<Rect>& value, const Node& node, ReadContext context);

}  // namespace engine
