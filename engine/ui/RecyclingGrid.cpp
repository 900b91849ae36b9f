#include "engine/ui/RecyclingGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace glimmora {

void RecyclingGrid::SetCount(int newCount) {
  count = std::max(0, newCount);
  Refresh(true);
}

void RecyclingGrid::Rebind() { Refresh(true); }

void RecyclingGrid::Refresh(bool force) {
  if (!grid || !makeCell || !bindCell) return;
  if (!paddingKept) {
    basePadding = grid->padding;
    paddingKept = true;
  }
  const int lead = leading ? 1 : 0;
  const int slots = lead + count + (trailing ? 1 : 0);
  const int columns = std::max(1, grid->Columns(std::max(1, slots)));
  const int rows = (slots + columns - 1) / columns;
  const float rowStep = std::max(1.0f, grid->cellSize.y + grid->spacing.y);

  // The content's top edge moves up as the list scrolls down (y grows downwards).
  const RectTransform* content = GetNode().GetComponent<RectTransform>();
  const RectTransform* viewport = scrollView ? scrollView->Viewport() : nullptr;
  const float scrolled = content ? std::max(0.0f, -content->anchoredPosition.y - basePadding.top) : 0.0f;
  const float viewHeight = viewport ? viewport->LocalRect().height : 0.0f;
  const int firstRow = std::clamp(static_cast<int>(std::floor(scrolled / rowStep)) - 1, 0, std::max(0, rows - 1));
  const int rowsShown = static_cast<int>(std::ceil(viewHeight / rowStep)) + 3;  // a row either side, one partly in
  const int endRow = std::min(rows, firstRow + rowsShown);
  const int firstSlot = firstRow * columns;
  const int endSlot = std::min(slots, endRow * columns);
  if (!force && firstSlot == shownFirstSlot && endSlot == shownEndSlot && columns == shownColumns) return;
  shownFirstSlot = firstSlot;
  shownEndSlot = endSlot;
  shownColumns = columns;

  grid->padding.top = basePadding.top + static_cast<float>(firstRow) * rowStep;
  grid->padding.bottom = basePadding.bottom + static_cast<float>(std::max(0, rows - endRow)) * rowStep;
  if (leading) {
    leading->SetActive(firstSlot == 0 && endSlot > 0);
    leading->SetAsFirstSibling();
  }
  // Item i lives in cell i % capacity while it is on screen, so a row scrolling in rebinds only
  // the cells of the row that scrolled out.
  const std::size_t capacity = static_cast<std::size_t>(rowsShown * columns);
  const int firstItem = std::max(0, firstSlot - lead);
  const int endItem = std::max(firstItem, std::min(count, endSlot - lead));
  wanted.assign(cells.size(), -1);
  for (int item = firstItem; item < endItem; ++item) {
    const std::size_t cell = static_cast<std::size_t>(item) % capacity;
    while (cells.size() <= cell) {
      cells.push_back(&makeCell(GetNode()));
      boundItems.push_back(-1);
      wanted.push_back(-1);
    }
    wanted[cell] = item;
  }
  for (std::size_t i = 0; i < cells.size(); ++i) {
    Node& cell = *cells[i];
    cell.SetActive(wanted[i] >= 0);
    if (wanted[i] >= 0 && (force || boundItems[i] != wanted[i])) bindCell(cell, wanted[i]);
    boundItems[i] = wanted[i];
  }
  // The grid places its children in sibling order: the cells follow the items.
  for (int item = firstItem; item < endItem; ++item) {
    cells[static_cast<std::size_t>(item) % capacity]->SetSiblingIndex(lead + item - firstItem);
  }
  if (trailing) {
    trailing->SetActive(endSlot == slots);
    trailing->SetAsLastSibling();
  }
}

}  // namespace glimmora
