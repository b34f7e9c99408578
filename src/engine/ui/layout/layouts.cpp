/*
 * Lays out the shown children of a container in a row, a column or a grid. Arrange collects the
 * members, has Claim settle where their block lies within the padding, and hands each its slot
 * through Rect::Seat. A new slot makes Arrange return true, and the children take their slots up
 * in the next round of Rect::LayOut.
 */
#include "engine/ui/layout/layouts.h"

#include "engine/content/schema.h"

namespace engine {
namespace {

const Registered<RowLayout, ColumnLayout, GridLayout> registered;

}  // namespace

void LayoutGroup::Describe(Schema<LayoutGroup>& schema) {
  schema.Fields<&LayoutGroup::padding, &LayoutGroup::align, &LayoutGroup::fitContent>();
}

const std::vector<Rect*>& LayoutGroup::Members() {
  members_.clear();
  for (const auto& child : Object().OwnedChildren()) {
    Rect* rect = child->IsActiveSelf() ? Rect::Find(*child) : nullptr;
    if (rect && !rect->ignoreLayout) members_.push_back(rect);
  }
  return members_;
}

Area LayoutGroup::Claim(Rect& rect, Vec2 contentSize) const {
  const Vec4 sides = padding.widths;
  // LaidOut() below still gives the old area. Rect::LayOutOnce notices a changed size and asks for
  // another round, which claims again.
  if (fitContent) rect.size = contentSize + Vec2(sides.x + sides.z, sides.y + sides.w);
  const Area room = rect.LaidOut().Inset(sides);
  const Vec2 corner = room.min + (room.Size() - contentSize) * align.Center();
  return {corner, corner + contentSize};
}

void LineLayout::Describe(Schema<LineLayout>& schema) {
  schema.Extends<LayoutGroup>();
  schema.Fields<&LineLayout::spacing, &LineLayout::reverse>();
  schema.Shorthand<&LineLayout::spacing>();
}

bool LineLayout::Arrange(Rect& rect) {
  const int along = Axis();
  const int across = 1 - along;
  const std::vector<Rect*>& members = Members();
  const Area room = rect.LaidOut().Inset(padding.widths);

  Vec2 needed(0);
  int stretching = 0;
  for (const Rect* member : members) {
    stretching += member->Stretches(along);
    needed[along] += (member->Stretches(along) ? 0 : member->size[along]) + (member == members.front() ? 0 : spacing);
    if (!member->Stretches(across)) needed[across] = std::max(needed[across], member->size[across]);
  }
  // Two members of length 100 and one that stretches, with spacing 10, need 220, so a room of 400
  // leaves 180 to share.
  const float spare = stretching > 0 ? std::max(room.Size()[along] - needed[along], 0.0f) : 0;
  needed[along] += spare;
  const Area claimed = Claim(rect, needed);

  // y grows upwards, so a column starts at claimed.max and goes down.
  const bool rising = (along == 0) != reverse;
  float done = 0;
  bool moved = false;
  for (Rect* member : members) {
    const float length = member->Stretches(along) ? spare / stretching : member->size[along];
    Area slot = room;
    slot.min[along] = rising ? claimed.min[along] + done : claimed.max[along] - done - length;
    slot.max[along] = slot.min[along] + length;
    // Shrinks the slot to the member's pivot, which then lands there whatever point it is anchored
    // to: length 100 and pivot 0.5 in a slot from 0 to 100 give 50, and its size fills the slot
    // again.
    if (!member->Stretches(along)) slot.min[along] = slot.max[along] = slot.At(member->pivot)[along];
    moved |= member->Seat(*this, slot);
    done += length + spacing;
  }
  return moved;
}

void GridLayout::Describe(Schema<GridLayout>& schema) {
  schema.Extends<LayoutGroup>();
  schema.Fields<&GridLayout::cell, &GridLayout::spacing, &GridLayout::columns>();
}

bool GridLayout::Arrange(Rect& rect) {
  const std::vector<Rect*>& members = Members();
  const int count = static_cast<int>(members.size());
  const Vec2 step = glm::max(cell + spacing, 1.0f);
  const float width = rect.LaidOut().Inset(padding.widths).Size().x;
  // n cells have n - 1 gaps, so one more gap is added to the width: cells of 100 with spacing 10
  // in 320 give 330 / 110 = 3. The 0.01 keeps a rounding error from losing a column.
  const int perRow = columns > 0 ? columns : std::max(1, static_cast<int>((width + spacing.x + 0.01f) / step.x));
  const Area claimed = Claim(rect, glm::max(Vec2(perRow, (count + perRow - 1) / perRow) * step - spacing, 0.0f));

  // A short last row gathers as `align` says, as the whole grid does in a larger rectangle.
  const int fullRows = count / perRow;
  // Seven cells in rows of 3 leave one in row 2; with step 110 and centred, it shifts by 2 * 110 *
  // 0.5 = 110. If the last row is full, no row equals fullRows and the shift goes unused.
  const float lastRowShift = (perRow - count % perRow) * step.x * align.min.x;
  bool moved = false;
  for (int i = 0; i < count; ++i) {
    const int row = i / perRow;
    Vec2 corner = Vec2(claimed.min.x, claimed.max.y - cell.y) + Vec2(i % perRow, -row) * step;
    if (row == fullRows) corner.x += lastRowShift;
    moved |= members[i]->Seat(*this, {corner, corner + cell});
  }
  return moved;
}

}  // namespace engine
