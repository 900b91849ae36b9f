#pragma once
// A long list of cells in a GridLayout under a vertical ScrollView, with nodes made only for the
// rows on screen and one row either side: opening a list of 100,000 items costs what opening
// one of twenty does. The grid's top and bottom padding stand in for the rows without nodes, so
// the content is as tall as all rows together and scrolls the whole list. When the rows on
// screen change, the cells that scrolled out are bound to the items that scrolled in.
//
// Put it on the grid's node; the builder fills the fields. `leading` (a create-new button, say)
// stays first in the grid, before item 0, and `trailing` last, after the last item; each is
// hidden while its row is far off screen.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LayoutGroup.h"

namespace glimmora {

class GridLayout;
class ScrollView;

class RecyclingGrid : public Component {
 public:
  ScrollView* scrollView = nullptr;
  GridLayout* grid = nullptr;
  Node* leading = nullptr;
  Node* trailing = nullptr;
  // A new cell node under the grid's node.
  std::function<Node&(Node& content)> makeCell;
  // Shows item `item` (0 to count - 1) in `cell`.
  std::function<void(Node& cell, int item)> bindCell;

  // The list now holds `count` items; every cell on screen is bound again.
  void SetCount(int count);
  int Count() const { return count; }
  // Binds every cell on screen again (items changed in place).
  void Rebind();
  // The cells made so far, bound or not (a hidden one is spare).
  const std::vector<Node*>& Cells() const { return cells; }

 protected:
  void OnFrame() override { Refresh(false); }

 private:
  // Works out the rows on screen and, when they changed (or `force`), binds the cells to them.
  void Refresh(bool force);

  int count = 0;
  std::vector<Node*> cells;
  std::vector<int> boundItems;  // the item each cell shows, -1 for a spare one
  std::vector<int> wanted;      // scratch: the item each cell is to show
  LayoutPadding basePadding;
  bool paddingKept = false;
  int shownFirstSlot = -1, shownEndSlot = -1, shownColumns = -1;
};

}  // namespace glimmora
