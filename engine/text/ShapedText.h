#pragma once
// A text shaped once, independent of the size it is drawn at: all lengths are in em.
#include <cstdint>
#include <vector>

#include "engine/text/Font.h"

namespace glimmora {

struct ShapedGlyph {
  std::uint32_t glyph = 0;    // glyph id in its run's font
  std::uint32_t cluster = 0;  // first code point of the glyph's cluster, in its paragraph
  float advance = 0;
  float offsetX = 0;
  float offsetY = 0;  // up
};

struct ShapedRun {
  int start = 0;  // code points [start, end) of the paragraph
  int end = 0;
  int level = 0;  // bidi embedding level; odd levels run right to left
  int font = -1;
  int firstGlyph = 0;  // the run's glyphs, in visual order within the run
  int glyphCount = 0;
};

// Where a line may start at a code point.
enum class BreakKind : std::uint8_t {
  None,      // inside a cluster (a grapheme, a conjunct, a syllable)
  Grapheme,  // between clusters: only when a word is longer than the line
  Word,      // after spaces, between CJK characters, between Thai words
};

// The text between two forced line breaks.
struct ShapedParagraph {
  std::vector<std::uint32_t> text;        // code points, controls removed, tabs as spaces
  std::vector<std::uint32_t> byteOffsets; // of each code point in the source string
  std::vector<ShapedRun> runs;            // logical order
  std::vector<ShapedGlyph> glyphs;
  std::vector<float> advances;            // width of each cluster, on its first code point
  std::vector<BreakKind> breaks;          // breaks[i]: may a line start at code point i
};

struct ShapedText {
  std::vector<ShapedParagraph> paragraphs;
  FontMetrics metrics;  // the tallest of the fonts used, so lines are evenly spaced
};

}  // namespace glimmora
