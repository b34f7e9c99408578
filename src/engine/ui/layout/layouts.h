#pragma once

#include "engine/ui/element.h"

namespace engine {

/// Gives each shown child a slot, to which the child then anchors as it would to its parent.
class LayoutGroup : public Element {
 public:
  static void Describe(Schema<LayoutGroup>& schema);

  Sides padding;
  Anchor align{{Vec2(0.5f), Vec2(0.5f)}};  ///< Where the children gather when there is room to spare.
  bool fitContent = false;                 ///< Its own rectangle takes the size that they need.

 protected:
  /// Good until the next call.
  const std::vector<Rect*>& Members();

  /// The part of `rect` that content of that size takes.
  Area Claim(Rect& rect, Vec2 contentSize) const;

 private:
  std::vector<Rect*> members_;
};

/// Children keep their own length along the line; those that stretch share what is left.
class LineLayout : public LayoutGroup {
 public:
  static void Describe(Schema<LineLayout>& schema);

  float spacing = 0;
  bool reverse = false;

  bool Arrange(Rect& rect) override;

 private:
  virtual int Axis() const = 0;
};

/// From left to right.
class RowLayout : public LineLayout {
  int Axis() const override { return 0; }
};

/// From top to bottom.
class ColumnLayout : public LineLayout {
  int Axis() const override { return 1; }
};

/// Cells of one size, in reading order.
class GridLayout : public LayoutGroup {
 public:
  static void Describe(Schema<GridLayout>& schema);

  Vec2 cell{100};
  Vec2 spacing{0};
  int columns = 0;  ///< 0 for as many as fit.

  bool Arrange(Rect& rect) override;
};

}  // namespace engine
