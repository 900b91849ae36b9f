/*
 * Turns shaped text, measured in ems, into pixel lines, glyphs and textured quads for one box. A
 * font size is settled first, either the style's own or the largest that passes a trial fit, and
 * the fit is then repeated at that size to get the lines. Each line's runs are put in visual order
 * and appended to the layout as positioned glyphs. The quads are made last from that glyph list,
 * so the lines must be placed before the outline and face passes.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/LineFitter.h"

namespace glimmora {
namespace {

constexpr float kFitTolerance = 0.01f;  // px; float sums must not fail an exact fit

struct Fitting {
  std::vector<LineSpan> lines;
  float height = 0;
  bool fits = true;
};

Fitting FitAt(const ShapedText& shaped, const TextStyle& style, Vec2 box, float size) {
  Fitting fitting;
  const bool wraps = style.wrap && box.x > 0;
  // Shaped widths are in ems, so the box is divided by the size: 300 px at size 40 leaves 7.5 em
  // per line.
  fitting.lines = FitLines(shaped, wraps ? box.x / size : kUnlimitedWidth);
  const FontMetrics& m = shaped.metrics;
  // The first line needs its ascent and descent, and each further one adds a pitch. With ascender
  // 0.8, descender 0.2, line height 1.2, spacing 1 and size 40, three lines take 40 + 2 * 48 = 136
  // px.
  fitting.height = (m.ascender + m.descender) * size +
                   static_cast<float>(fitting.lines.size() - 1) * m.lineHeight * style.lineSpacing * size;
  for (const LineSpan& line : fitting.lines) {
    if (box.x > 0 && line.width * size > box.x + kFitTolerance) fitting.fits = false;
  }
  if (box.y > 0 && fitting.height > box.y + kFitTolerance) fitting.fits = false;
  return fitting;
}

// The largest size in [minSize, maxSize] that fits, trying maxSize and then whole pixels;
// minSize when none does.
float BestFitSize(const ShapedText& shaped, const TextStyle& style, Vec2 box) {
  const float minSize = std::min(style.minSize, style.maxSize);
  if (FitAt(shaped, style, box, style.maxSize).fits) return style.maxSize;
  float best = minSize;
  int low = static_cast<int>(std::ceil(minSize));
  // maxSize has been tried already, so the search stops at the whole pixel below it: 71 for 72,
  // and 72 for 72.5.
  int high = static_cast<int>(std::ceil(style.maxSize)) - 1;
  while (low <= high) {
    const int mid = low + (high - low) / 2;
    // Halving relies on smaller sizes fitting whenever a larger one does. For 10 to 72 the range
    // is 10..71 and the first try is 40; if it fits, 41..71 is left and 56 comes next.
    if (mid > 0 && FitAt(shaped, style, box, static_cast<float>(mid)).fits) {
      best = std::max(best, static_cast<float>(mid));
      low = mid + 1;
    } else {
      high = mid - 1;
    }
  }
  return best;
}

struct RunPiece {
  const ShapedRun* run;
  int level;
};

// Bidi rule L2: from the highest level down to the lowest odd one, reverse every stretch of
// pieces at that level or above.
void ReorderVisually(std::vector<RunPiece>& pieces) {
  if (pieces.empty()) return;
  int highest = 0, lowest = 1 << 30;
  for (const RunPiece& piece : pieces) {
    highest = std::max(highest, piece.level);
    lowest = std::min(lowest, piece.level);
  }
  const int lowestOdd = lowest % 2 ? lowest : lowest + 1;
  // Take A B C D E at levels 0 1 2 1 0: level 2 reverses C alone, level 1 turns B C D into D C B,
  // giving A D C B E. Text at level 0 throughout skips the loop.
  for (int level = highest; level >= lowestOdd; --level) {
    for (std::size_t i = 0; i < pieces.size();) {
      if (pieces[i].level < level) {
        ++i;
        continue;
      }
      std::size_t end = i;
      while (end < pieces.size() && pieces[end].level >= level) ++end;
      std::reverse(pieces.begin() + static_cast<std::ptrdiff_t>(i), pieces.begin() + static_cast<std::ptrdiff_t>(end));
      i = end;
    }
  }
}

void PlaceLine(const ShapedText& shaped, const LineSpan& span, float size, float left, float baseline,
               TextLayout& layout) {
  const ShapedParagraph& paragraph = shaped.paragraphs[span.paragraph];
  std::vector<RunPiece> pieces;
  for (const ShapedRun& run : paragraph.runs) {
    if (run.start < span.end && run.end > span.start) pieces.push_back(RunPiece{&run, run.level});
  }
  ReorderVisually(pieces);

  LayoutLine line{static_cast<int>(layout.glyphs.size()), 0, left, span.width * size, baseline};
  float pen = left;
  for (const RunPiece& piece : pieces) {
    // HarfBuzz already returns a right-to-left run's glyphs from left to right, so only whole runs
    // needed reordering.
    for (int g = piece.run->firstGlyph; g < piece.run->firstGlyph + piece.run->glyphCount; ++g) {
      const ShapedGlyph& glyph = paragraph.glyphs[g];
      if (static_cast<int>(glyph.cluster) < span.start || static_cast<int>(glyph.cluster) >= span.end) continue;
      // The offsets move this glyph alone, while the pen follows the advance. Vertical offsets
      // point up and layout y points down, hence the subtraction.
      layout.glyphs.push_back(PlacedGlyph{piece.run->font, glyph.glyph, paragraph.byteOffsets[glyph.cluster],
                                          pen + glyph.offsetX * size, baseline - glyph.offsetY * size,
                                          glyph.advance * size});
      pen += glyph.advance * size;
    }
  }
  line.glyphCount = static_cast<int>(layout.glyphs.size()) - line.firstGlyph;
  layout.lines.push_back(line);
}

// A paragraph runs right to left when its base level is odd: every run is at that level or
// deeper, so the lowest run level is the base.
bool RightToLeft(const ShapedParagraph& paragraph) {
  int base = -1;
  for (const ShapedRun& run : paragraph.runs) base = base < 0 ? run.level : std::min(base, run.level);
  return base > 0 && base % 2 == 1;
}

// Left, Center or Right for one line: Start follows its paragraph's direction.
HorizontalAlign LineAlign(const TextStyle& style, const ShapedParagraph& paragraph) {
  if (style.horizontalAlign != HorizontalAlign::Start) return style.horizontalAlign;
  return RightToLeft(paragraph) ? HorizontalAlign::Right : HorizontalAlign::Left;
}

void AddQuads(TextLayout& layout, GlyphAtlas& atlas, float outlinePx, float dilatePx, Color color) {
  const float toUv = 1.0f / static_cast<float>(atlas.PageSize());
  for (const PlacedGlyph& glyph : layout.glyphs) {
    if (glyph.font < 0) continue;
    const AtlasGlyph& placed = atlas.Get(GlyphKey::Of(glyph.font, glyph.glyph, layout.fontSize, outlinePx, dilatePx));
    if (placed.page < 0) continue;
    // Whole pixels, so the bitmap lands on the screen's pixel grid unresampled.
    const Vec2 min{std::round(glyph.x) + placed.left, std::round(glyph.y) - placed.top};
    const Vec2 extent{static_cast<float>(placed.width), static_cast<float>(placed.height)};
    const Vec2 uvMin{placed.x * toUv, placed.y * toUv};
    layout.quads.push_back(
        GlyphQuad{min, min + extent, uvMin, uvMin + extent * toUv, color, placed.page, glyph.cluster, placed.colour});
  }
}

}  // namespace

TextLayout BuildTextLayout(const ShapedText& shaped, const TextStyle& style, Vec2 box, GlyphAtlas& atlas) {
  TextLayout layout;
  layout.fontSize = style.bestFit ? BestFitSize(shaped, style, box) : style.size;
  if (layout.fontSize <= 0) return layout;
  const float size = layout.fontSize;
  const Fitting fitting = FitAt(shaped, style, box, size);
  layout.fits = fitting.fits;

  float widest = 0;
  for (const LineSpan& line : fitting.lines) widest = std::max(widest, line.width * size);
  layout.size = Vec2{widest, fitting.height};
  // An unbounded side takes the text's own extent, so in text 200 px wide a centred 120 px line
  // starts at 40.
  const float boxWidth = box.x > 0 ? box.x : widest;
  const float boxHeight = box.y > 0 ? box.y : fitting.height;
  // Text taller than the box gets a negative top: 140 px in a box of 100 starts at -20 for Middle
  // and -40 for Bottom.
  const float top = style.verticalAlign == VerticalAlign::Top      ? 0
                    : style.verticalAlign == VerticalAlign::Middle ? (boxHeight - fitting.height) / 2
                                                                   : boxHeight - fitting.height;
  const float pitch = shaped.metrics.lineHeight * style.lineSpacing * size;
  // Only the first baseline is rounded here; later ones keep their fractions so rounding errors do
  // not add up, and AddQuads rounds each glyph. From 30 with a pitch of 38.4, glyphs land at 30,
  // 68 and 107.
  float baseline = std::round(top + shaped.metrics.ascender * size);
  for (const LineSpan& line : fitting.lines) {
    const float width = line.width * size;
    const HorizontalAlign align = LineAlign(style, shaped.paragraphs[static_cast<std::size_t>(line.paragraph)]);
    const float left = align == HorizontalAlign::Left     ? 0
                       : align == HorizontalAlign::Center ? (boxWidth - width) / 2
                                                          : boxWidth - width;
    PlaceLine(shaped, line, size, left, baseline, layout);
    baseline += pitch;
  }

  const float unit = kOutlineUnitPerEm * size;
  const float dilatePx = style.outline.dilate * unit;
  if (style.outline.Visible()) AddQuads(layout, atlas, style.outline.thickness * unit, dilatePx, style.outline.color);
  layout.outlineQuadCount = static_cast<int>(layout.quads.size());
  // Both passes use the same dilation, so the outline's band surrounds the grown or thinned face.
  AddQuads(layout, atlas, 0, dilatePx, style.color);
  return layout;
}

}  // namespace glimmora
