#include "engine/ui/UiText.h"

#include <cmath>

#include "engine/text/TextEngine.h"
#include "engine/ui/UiContext.h"

namespace glimmora {

TextStyle UiText::PixelStyle(float scale) const {
  TextStyle pixelStyle = style;
  pixelStyle.size *= scale;
  pixelStyle.minSize *= scale;
  pixelStyle.maxSize *= scale;
  pixelStyle.color = {1, 1, 1, 1};  // tinted at draw time, so colour changes cost nothing
  return pixelStyle;
}

Vec2 UiText::PreferredSize(float width, float scale) const {
  UiContext& context = UiContext::Main();
  if (!context.text || text.empty() || scale <= 0) return {};
  const Vec2 pixels = context.text->Layout(text, PixelStyle(scale), {width * scale, 0})->size;
  // Whole pixels and one to spare, so rounding never wraps the last word when it is drawn.
  return {(std::ceil(pixels.x) + 1) / scale, std::ceil(pixels.y) / scale};
}

void UiText::Draw(const GraphicDraw& draw) {
  UiContext& context = UiContext::Main();
  if (!context.text || text.empty()) return;
  const Rect rect = LocalRect();
  // Shape at the size the text has on screen, so glyphs are crisp at any canvas scale.
  const Vec2 box{rect.width * draw.scale, rect.height * draw.scale};
  const TextStyle pixelStyle = PixelStyle(draw.scale);
  const std::uint64_t fonts = context.text->FontsVersion();
  if (!layout || text != layoutText || !(pixelStyle == layoutStyle) || !(box == layoutBox) || fonts != layoutFonts) {
    layout = context.text->Layout(text, pixelStyle, box);
    layoutText = text;
    layoutStyle = pixelStyle;
    layoutBox = box;
    layoutFonts = fonts;
  }
  const float toUnits = 1.0f / draw.scale;
  const Color face = DrawColor();
  for (std::size_t i = 0; i < layout->quads.size(); ++i) {
    const GlyphQuad& quad = layout->quads[i];
    if (quad.cluster >= visibleBytes) continue;
    const bool outline = static_cast<int>(i) < layout->outlineQuadCount;
    // A colour glyph keeps its own colours; only the text's opacity applies to it.
    const Color tint = outline       ? Color{quad.color.r, quad.color.g, quad.color.b, quad.color.a * face.a}
                       : quad.colour ? Color{1, 1, 1, face.a}
                                     : face;
    DrawRect(draw,
             {rect.x + quad.min.x * toUnits, rect.y + quad.min.y * toUnits, (quad.max.x - quad.min.x) * toUnits,
              (quad.max.y - quad.min.y) * toUnits},
             {quad.uvMin.x, quad.uvMin.y, quad.uvMax.x - quad.uvMin.x, quad.uvMax.y - quad.uvMin.y}, tint,
             context.GlyphPage(quad.page));
  }
}

}  // namespace glimmora
