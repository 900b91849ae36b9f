/*
 * Measures a node's content, asking its layout group first and its text only without one, and
 * writes the result to the node's rectangle.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Node.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"

namespace glimmora {

void ContentSizeFitter::FitSize(float canvasScale) {
  const bool fitWidth = horizontalFit == Fit::PreferredSize;
  const bool fitHeight = verticalFit == Fit::PreferredSize;
  RectTransform* rect = GetNode().GetComponent<RectTransform>();
  if (!rect || (!fitWidth && !fitHeight)) return;
  // Starts from the current size because SetSize takes both axes: the axis that is not fitted has
  // to be handed back as it was.
  Vec2 size = rect->Size();
  Vec2 preferred;
  if (auto* group = GetNode().GetComponent<LayoutGroup>()) {
    preferred = group->PreferredSize();
  } else if (const auto* text = GetNode().GetComponent<UiText>()) {
    // A text fitted in height only wraps at its current width.
    preferred = text->PreferredSize(fitWidth ? 0 : size.x, canvasScale);
  } else {
    return;
  }
  if (fitWidth) size.x = preferred.x;
  if (fitHeight) size.y = preferred.y;
  rect->SetSize(size);
}

}  // namespace glimmora
