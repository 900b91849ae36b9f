/*
 * Lays children out with one piece of arithmetic for rows and columns, by picking x or y as the
 * main axis through Along. PlaceChildren first adds up the sizes and gaps to find where the run
 * starts, then walks a cursor over the children. PreferredSize measures the children's own sizes
 * plus padding and leaves the control flags out of it.
 */
#include "engine/ui/RowLayout.h"

#include <algorithm>

#include "engine/ui/Axis.h"
#include "engine/ui/RectTransform.h"

namespace glimmora {
void RowLayout::PlaceChildren() {
  const std::vector<RectTransform*>& children = LaidOutChildren();
  // Also keeps the share below from dividing by zero children.
  if (children.empty()) return;
  const int main = axis == Axis::Horizontal ? 0 : 1;
  const int cross = 1 - main;
  const bool controls[2] = {controlChildWidth, controlChildHeight};
  const Vec2 inner = InnerSize();
  const Vec2 align = AlignmentShare();
  const float gaps = spacing * static_cast<float>(children.size() - 1);
  // An inner length of 320 with spacing 10 and four children leaves 290, so 72.5 each; when the
  // gaps alone are longer than the row, the share is 0, not negative.
  const float share = std::max(0.0f, (Along(inner, main) - gaps) / static_cast<float>(children.size()));

  // The size each child gets: its own, or the controlled one.
  auto sizeOf = [&](const RectTransform& child) {
    Vec2 size = child.Size();
    if (controls[main]) Along(size, main) = share;
    if (controls[cross]) Along(size, cross) = std::max(0.0f, Along(inner, cross));
    return size;
  };
  // The free length along the row decides where the first child starts.
  float length = gaps;
  for (const RectTransform* child : children) length += Along(sizeOf(*child), main);
  const Vec2 start{padding.left, padding.top};
  // Children longer than the row make the free length negative, so at an align of 0.5 they stick
  // out equally at both ends.
  float cursor = Along(start, main) + (Along(inner, main) - length) * Along(align, main);
  for (RectTransform* child : children) {
    const Vec2 size = sizeOf(*child);
    Vec2 topLeft;
    Along(topLeft, main) = cursor;
    Along(topLeft, cross) = Along(start, cross) + (Along(inner, cross) - Along(size, cross)) * Along(align, cross);
    Place(*child, topLeft, size);
    cursor += Along(size, main) + spacing;
  }
}

Vec2 RowLayout::PreferredSize() {
  const std::vector<RectTransform*>& children = LaidOutChildren();
  const int main = axis == Axis::Horizontal ? 0 : 1;
  const int cross = 1 - main;
  Vec2 content;
  for (RectTransform* child : children) {
    const Vec2 size = child->Size();
    Along(content, main) += Along(size, main);
    Along(content, cross) = std::max(Along(content, cross), Along(size, cross));
  }
  if (!children.empty()) Along(content, main) += spacing * static_cast<float>(children.size() - 1);
  return {content.x + padding.left + padding.right, content.y + padding.top + padding.bottom};
}

}  // namespace glimmora
