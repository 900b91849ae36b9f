#pragma once
// A text laid out in its box: lines of positioned glyphs in visual order and the quads that
// draw them from the glyph atlas. Coordinates are box pixels, origin at the top left, y down.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/ShapedText.h"
#include "engine/text/TextStyle.h"

namespace glimmora {

struct PlacedGlyph {
  int font = -1;
  std::uint32_t glyph = 0;
  std::uint32_t cluster = 0;  // byte offset, in the source string, of the glyph's first character
  float x = 0;                // the glyph's origin on the baseline (shaping offsets included)
  float y = 0;
  float advance = 0;
};

struct LayoutLine {
  int firstGlyph = 0;  // glyphs [firstGlyph, firstGlyph + glyphCount), left to right
  int glyphCount = 0;
  float left = 0;
  float width = 0;  // trailing spaces not counted
  float baseline = 0;
};

struct GlyphQuad {
  Vec2 min;  // screen rectangle
  Vec2 max;
  Vec2 uvMin;  // rectangle in the atlas page, 0..1
  Vec2 uvMax;
  Color color;  // straight alpha; the page holds white coverage to be tinted by it
  int page = 0;
  std::uint32_t cluster = 0;  // its glyph's cluster: the byte offset of its first character
  bool colour = false;        // a colour glyph (an emoji): drawn in its own colours, untinted
};

struct TextLayout {
  float fontSize = 0;  // the size used: best fit may have shrunk it
  bool fits = true;    // every line fits the box's width and all lines its height
  Vec2 size;           // the widest line and the height of all lines
  std::vector<LayoutLine> lines;
  std::vector<PlacedGlyph> glyphs;
  std::vector<GlyphQuad> quads;  // outline quads first, so the faces are drawn over them
  int outlineQuadCount = 0;
};

// Lays out shaped text in a box of box.x × box.y pixels; a side of 0 or less is unbounded (no
// wrapping, no height limit). Renders the glyphs it needs into the atlas.
TextLayout BuildTextLayout(const ShapedText& shaped, const TextStyle& style, Vec2 box, GlyphAtlas& atlas);

}  // namespace glimmora
