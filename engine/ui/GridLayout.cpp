/*
 * Arranges children in equal cells. Columns settles how many go side by side, the row count
 * follows from it, and BlockSize measures the result both for aligning the block and for reporting
 * the preferred size.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace glimmora {

int GridLayout::Columns(int childCount) const {
  if (constraint == Constraint::FixedColumnCount) return std::max(1, columnCount);
  const float step = cellSize.x + spacing.x;
  // One extra gap is added because n cells have only n - 1 gaps: an inner width of 320 with cells
  // of 100 and gaps of 10 gives 330 / 110 = 3. A step of zero or less cannot be divided by, so the
  // children then share one row.
  const int fit = step > 0 ? static_cast<int>(std::floor((InnerSize().x + spacing.x) / step)) : childCount;
  return std::clamp(fit, 1, std::max(1, childCount));
}

Vec2 GridLayout::BlockSize(int columns, int rows) const {
  auto span = [](int count, float cell, float gap) { return count > 0 ? count * cell + (count - 1) * gap : 0.0f; };
  return {span(columns, cellSize.x, spacing.x), span(rows, cellSize.y, spacing.y)};
}

void GridLayout::PlaceChildren() {
  const std::vector<RectTransform*>& children = LaidOutChildren();
  const int count = static_cast<int>(children.size());
  if (count == 0) return;
  const int columns = Columns(count);
  const int rows = (count + columns - 1) / columns;
  // Columns that stay empty do not count: two children in four fixed columns are aligned as a
  // block two cells wide.
  const Vec2 free = InnerSize() - BlockSize(std::min(columns, count), rows);
  const Vec2 align = AlignmentShare();
  const Vec2 start{padding.left + free.x * align.x, padding.top + free.y * align.y};
  for (int i = 0; i < count; ++i) {
    const Vec2 cell{static_cast<float>(i % columns), static_cast<float>(i / columns)};
    Place(*children[static_cast<std::size_t>(i)],
          {start.x + cell.x * (cellSize.x + spacing.x), start.y + cell.y * (cellSize.y + spacing.y)}, cellSize);
  }
}

Vec2 GridLayout::PreferredSize() {
  const int count = static_cast<int>(LaidOutChildren().size());
  const int columns = Columns(count);
  const int rows = (count + columns - 1) / columns;
  // A fixed column count reserves its full width even with fewer children, unlike the block
  // PlaceChildren aligns.
  const Vec2 block = BlockSize(constraint == Constraint::FixedColumnCount ? columns : std::min(columns, count), rows);
  return {block.x + padding.left + padding.right, block.y + padding.top + padding.bottom};
}

}  // namespace glimmora
