#pragma once
// Places the children in equal cells, row by row from the top-left corner: each child is made
// `cellSize` big, cells are `spacing` apart inside the padding. The column count is fixed, or
// flexible: as many as fit the inner width. The block of cells is moved by the child alignment
// when it leaves room.
#include "engine/ui/LayoutGroup.h"

namespace glimmora {

class GridLayout : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount };

  Vec2 cellSize{100, 100};
  Vec2 spacing;
  Constraint constraint = Constraint::Flexible;
  int columnCount = 2;  // with FixedColumnCount

  // The columns used for `childCount` children at the current width (at least one).
  int Columns(int childCount) const;

  void PlaceChildren() override;
  Vec2 PreferredSize() override;

 private:
  // The size of a block of `columns` × `rows` cells with their spacing.
  Vec2 BlockSize(int columns, int rows) const;
};

}  // namespace glimmora
