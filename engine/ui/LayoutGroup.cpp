/*
 * Shared helpers for layout groups: they gather the children, measure the room inside the padding
 * and write a child's placement into its RectTransform.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace glimmora {

const std::vector<RectTransform*>& LayoutGroup::LaidOutChildren() {
  children.clear();
  for (Node* child : GetNode().Children()) {
    if (!child->Visible()) continue;
    if (auto* rect = child->GetComponent<RectTransform>()) children.push_back(rect);
  }
  return children;
}

Vec2 LayoutGroup::InnerSize() const {
  const RectTransform* rect = GetNode().GetComponent<RectTransform>();
  const Vec2 size = rect ? rect->Size() : Vec2{};
  return {size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
}

Vec2 LayoutGroup::AlignmentShare() const {
  const int index = static_cast<int>(childAlignment);
  // Relies on the enum listing three alignments per row: MiddleRight is 5, so 5 % 3 = 2 gives 1
  // across and 5 / 3 = 1 gives 0.5 down.
  return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

void LayoutGroup::Place(RectTransform& child, Vec2 topLeft, Vec2 size) {
  child.anchorMin = child.anchorMax = {0, 0};
  child.sizeDelta = size;
  // anchoredPosition locates the pivot, not the corner: a child 100 wide with pivot 0.5 and its
  // left edge at 20 gets x = 70.
  child.anchoredPosition = {topLeft.x + child.pivot.x * size.x, topLeft.y + child.pivot.y * size.y};
}

}  // namespace glimmora
