#pragma once

#include "engine/base/lifetime/per_run.h"
#include "engine/ui/element.h"

namespace engine {

struct View;

/// The root of an interface. On the screen it spans all of it, wherever its parents are. In the world it has the size
/// of its Rect and the place and scale of its object, and takes no touches. One inside another only sets a sort order.
class Canvas final : public Element {
 public:
  enum class Space { Screen, World };

  static void Describe(Schema<Canvas>& schema);

  /// The enabled ones that lie in no other, in tree order.
  static std::vector<Ref<Canvas>> Roots();

  /// What notches and rounded corners take from the screen: left, bottom, right and top. A desktop has none.
  static inline PerRun<Vec4> unsafeSides;
  static Area SafeArea();

  int sortOrder = 0;  ///< Higher lies on top.
  Space space = Space::Screen;
  bool faceCamera = false;
  bool throughWalls = false;

  bool IsRoot() const;

  /// From its own units, for a canvas in the world.
  Mat4 ToWorld(const View& view) const;

  /// For the Rect of a root: puts the object in its place and gives its area.
  Area PlaceRoot(const Rect& rect);

  void Affect(Surroundings& surroundings, const Area&) const override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void GiveRects(const Node&);

  std::optional<std::pair<std::uint32_t, Vec2>> placedFor_;  ///< Its object's revision, and the screen's size.
  mutable Ref<SceneObject> parentKnown_;                     ///< For which `isRoot_` holds.
  mutable bool isRoot_ = true;
};

/// Fades or switches off all that lies below it. At an alpha of 0 it takes no touches either.
class CanvasGroup : public Element {
 public:
  static void Describe(Schema<CanvasGroup>& schema);

  float alpha = 1;
  bool interactable = true;
  bool blocksTouch = true;

  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }

  void Affect(Surroundings& surroundings, const Area&) const override;
};

/// Nothing below it is drawn or touched outside its rectangle.
class Mask : public Element {
 public:
  void Affect(Surroundings& surroundings, const Area& area) const override;
};

}  // namespace engine
