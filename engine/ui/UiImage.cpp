/*
 * Turns image elements into rectangles handed to DrawRect, tinted with DrawColor. Without a
 * sprite, UiImage draws one plain quad; a simple or borderless sprite gives one stretched quad,
 * and a sliced one gives nine. Aspect fitting comes before that last choice, so slices are laid
 * out inside the fitted rectangle.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace glimmora {

void UiImage::SetNativeSize() {
  if (!sprite) return;
  if (auto* rect = GetNode().GetComponent<RectTransform>()) rect->SetSize({sprite->width, sprite->height});
}

void UiImage::Draw(const GraphicDraw& draw) {
  Rect rect = LocalRect();
  if (!sprite) {
    DrawRect(draw, rect, {0, 0, 1, 1}, DrawColor(), kWhiteTexture);
    return;
  }
  if (preserveAspect && sprite->width > 0 && sprite->height > 0) {
    // The smaller ratio wins, so neither side overflows: a 100 by 50 sprite in a 200 by 200
    // rectangle doubles to 200 by 100, with 50 left above and below.
    const float scale = std::min(rect.width / sprite->width, rect.height / sprite->height);
    const float w = sprite->width * scale, h = sprite->height * scale;
    rect = {rect.x + (rect.width - w) / 2, rect.y + (rect.height - h) / 2, w, h};
  }
  if (type == Type::Simple || !sprite->border.Any()) {
    DrawRect(draw, rect, sprite->uv, DrawColor(), sprite->texture);
    return;
  }
  // Nine-slice: borders keep their size in canvas units (shrunk evenly if the rectangle is
  // smaller than both borders together), the middle stretches.
  const SpriteBorder& b = sprite->border;
  // Borders of 30 and 30 in a width of 40 shrink to 20 each; the 1e-3 floor avoids dividing by
  // zero without borders.
  const float shrinkX = std::min(1.0f, rect.width / std::max(b.left + b.right, 1e-3f));
  const float shrinkY = std::min(1.0f, rect.height / std::max(b.top + b.bottom, 1e-3f));
  const float xs[4] = {rect.x, rect.x + b.left * shrinkX, rect.Right() - b.right * shrinkX, rect.Right()};
  const float ys[4] = {rect.y, rect.y + b.top * shrinkY, rect.Bottom() - b.bottom * shrinkY, rect.Bottom()};
  const Rect& uv = sprite->uv;
  // Cut at the full border widths, so a shrunk border still shows its whole strip.
  const float us[4] = {uv.x, uv.x + uv.width * b.left / sprite->width, uv.Right() - uv.width * b.right / sprite->width,
                       uv.Right()};
  const float vs[4] = {uv.y, uv.y + uv.height * b.top / sprite->height,
                       uv.Bottom() - uv.height * b.bottom / sprite->height, uv.Bottom()};
  const Color tint = DrawColor();
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      DrawRect(draw, {xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]},
               {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]}, tint, sprite->texture);
    }
  }
}

void UiRawImage::Draw(const GraphicDraw& draw) { DrawRect(draw, LocalRect(), uvRect, DrawColor(), texture); }

}  // namespace glimmora
