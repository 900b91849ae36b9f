#include "engine/ui/TextCaret.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/gfx/TextureStore.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiText.h"

namespace glimmora {
namespace {

// The caret spans the line from a little above the cap height to a little below the baseline.
constexpr float kAboveBaseline = 0.9f;  // in em
constexpr float kBelowBaseline = 0.25f;

// Where a caret after the text's last character stands, in the text's own space.
Vec2 CaretAfterText(const UiText& text, const Rect& rect, float toUnits) {
  const TextLayout* layout = text.Layout();
  const LayoutLine& line = layout->lines.back();
  float x = line.left;
  if (line.glyphCount > 0) {
    // After the logically last glyph: on its right in left-to-right text, on its left otherwise.
    const auto first = layout->glyphs.begin() + line.firstGlyph;
    const auto last = std::max_element(first, first + line.glyphCount,
                                       [](const PlacedGlyph& a, const PlacedGlyph& b) { return a.cluster < b.cluster; });
    const bool rightToLeft = line.glyphCount > 1 && last == first;
    x = rightToLeft ? last->x : last->x + last->advance;
  }
  return {rect.x + x * toUnits, rect.y + line.baseline * toUnits};
}

// Where the caret of an empty text stands: at the start its alignment gives the first line (an
// empty text has no direction: Start stands at the left).
Vec2 CaretInEmptyText(const TextStyle& style, const Rect& rect) {
  const float em = style.size;
  const bool left = style.horizontalAlign == HorizontalAlign::Left || style.horizontalAlign == HorizontalAlign::Start;
  const float x = left                                               ? rect.x
                  : style.horizontalAlign == HorizontalAlign::Center ? rect.x + rect.width / 2
                                                                     : rect.Right();
  const float height = (kAboveBaseline + kBelowBaseline) * em;
  const float top = style.verticalAlign == VerticalAlign::Top      ? rect.y
                    : style.verticalAlign == VerticalAlign::Middle ? rect.y + (rect.height - height) / 2
                                                                   : rect.Bottom() - height;
  return {x, top + kAboveBaseline * em};
}

}  // namespace

void TextCaret::Draw(const GraphicDraw& draw) {
  const TextInput* field = TextInput::Focused();
  const UiText* text = GetNode().GetComponent<UiText>();
  if (!field || !text || field->textComponent != text || !field->CaretOn()) return;
  const Rect rect = text->LocalRect();
  const bool laidOut = !text->text.empty() && text->Layout() && !text->Layout()->lines.empty();
  // The layout is in pixels at the size drawn; the caret follows the size best fit chose.
  const float em = laidOut ? text->Layout()->fontSize / draw.scale : text->style.size;
  const Vec2 baseline = laidOut ? CaretAfterText(*text, rect, 1 / draw.scale) : CaretInEmptyText(text->style, rect);
  const float width = field->caretWidth;
  DrawRect(draw, {baseline.x - width / 2, baseline.y - kAboveBaseline * em, width, (kAboveBaseline + kBelowBaseline) * em},
           {0, 0, 1, 1}, field->caretColor, kWhiteTexture);
}

}  // namespace glimmora
