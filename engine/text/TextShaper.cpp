/*
 * Decodes a string, splits it into paragraphs and shapes each one into glyphs measured in ems.
 * Itemising cuts a paragraph into runs, and each run adds its glyphs, advances and cluster breaks
 * to arrays shared by the whole paragraph. Those arrays are sized before the first run and the
 * breaks refined after the last, so the order of steps matters. All runs reuse one HarfBuzz
 * buffer, so calls on the same shaper must not overlap.
 */
#include "engine/text/TextShaper.h"

#include <hb.h>

#include <algorithm>

#include "engine/text/UnicodeProps.h"
#include "engine/text/Utf8.h"

namespace glimmora {
namespace {

// A carriage return is not listed: Shape drops it as a control character, so "\r\n" makes one
// break, not two.
bool IsParagraphSeparator(std::uint32_t c) { return c == '\n' || c == 0x2029 || c == 0x2028; }

}  // namespace

TextShaper::TextShaper(FontLibrary& fonts) : fonts(fonts), itemizer(fonts), buffer(hb_buffer_create()) {}

TextShaper::~TextShaper() { hb_buffer_destroy(buffer); }

ShapedText TextShaper::Shape(std::string_view text, const TextStyle& style) {
  std::vector<std::uint32_t> codePoints;
  std::vector<std::uint32_t> offsets;
  DecodeUtf8(text, codePoints, offsets);

  ShapedText shaped;
  // There is at least one paragraph even for empty text, and "a\n" gives two, the second empty.
  shaped.paragraphs.emplace_back();
  for (std::size_t i = 0; i < codePoints.size(); ++i) {
    const std::uint32_t c = codePoints[i];
    if (IsParagraphSeparator(c)) {
      shaped.paragraphs.emplace_back();
    } else if (c == '\t' || c >= 0x20) {  // other control characters draw nothing
      shaped.paragraphs.back().text.push_back(c == '\t' ? ' ' : c);
      // Kept in step with the text, so an index into the paragraph still finds its source byte
      // after characters were dropped.
      shaped.paragraphs.back().byteOffsets.push_back(offsets[i]);
    }
  }

  const FontChain& chain = fonts.Chain(style.font);
  bool anyFont = false;
  for (ShapedParagraph& paragraph : shaped.paragraphs) {
    ShapeParagraph(paragraph, chain, style);
    for (const ShapedRun& run : paragraph.runs) {
      if (run.font < 0) continue;
      const FontMetrics m = fonts.GetFont(run.font).Metrics();
      // Each measure is the largest among the fonts used, so one set of metrics has room for all
      // of them. The first font replaces the defaults instead of being compared with them.
      shaped.metrics = anyFont ? FontMetrics{std::max(shaped.metrics.ascender, m.ascender),
                                             std::max(shaped.metrics.descender, m.descender),
                                             std::max(shaped.metrics.lineHeight, m.lineHeight)}
                               : m;
      anyFont = true;
    }
  }
  if (!anyFont) {  // empty text: lines as tall as the chain's first face
    const int first = fonts.FirstAvailable(chain);
    if (first >= 0) shaped.metrics = fonts.GetFont(first).Metrics();
  }
  return shaped;
}

void TextShaper::ShapeParagraph(ShapedParagraph& paragraph, const FontChain& chain, const TextStyle& style) {
  const std::size_t length = paragraph.text.size();
  paragraph.advances.assign(length, 0.0f);
  paragraph.breaks.assign(length, BreakKind::None);
  for (const TextRun& run : itemizer.Itemize(paragraph.text, style.direction, chain, style.language)) {
    ShapeRun(paragraph, run, style);
  }
  // A cluster start is a possible (emergency) break unless it is a mark, or follows a joiner or
  // a virama: either would split what the reader sees as one character or one conjunct.
  for (std::size_t i = 1; i < length; ++i) {
    const std::uint32_t before = paragraph.text[i - 1];
    if (paragraph.breaks[i] == BreakKind::Grapheme &&
        (IsMark(paragraph.text[i]) || before == 0x200D || IsVirama(before))) {
      paragraph.breaks[i] = BreakKind::None;
    }
  }
  // A break at i lies before character i, so one at 0 would leave an empty line.
  if (length > 0) paragraph.breaks[0] = BreakKind::None;
  breaker.FindWordBreaks(paragraph.text, paragraph.breaks);
}

void TextShaper::ShapeRun(ShapedParagraph& paragraph, const TextRun& run, const TextStyle& style) {
  ShapedRun shapedRun{run.start, run.end, run.level, run.font, static_cast<int>(paragraph.glyphs.size()), 0};
  if (run.font < 0) {
    // A run without a font is kept with no glyphs and no advance, so its range and level stay
    // known to the layout.
    paragraph.runs.push_back(shapedRun);
    return;
  }
  Font& font = fonts.GetFont(run.font);
  // Clearing also resets direction, script and language, which is why they are set again for each
  // run.
  hb_buffer_clear_contents(buffer);
  // The whole paragraph goes in as context, so letters join across run boundaries.
  hb_buffer_add_utf32(buffer, paragraph.text.data(), static_cast<int>(paragraph.text.size()),
                      static_cast<unsigned>(run.start), run.end - run.start);
  hb_buffer_set_direction(buffer, run.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, run.script);
  if (!style.language.empty()) hb_buffer_set_language(buffer, hb_language_from_string(style.language.c_str(), -1));
  hb_shape(font.ShapingFont(), buffer, nullptr, 0);
  ++shapedRuns;

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  const float toEm = 1.0f / font.ShapingScale();
  for (unsigned g = 0; g < count; ++g) {
    ShapedGlyph glyph{infos[g].codepoint, infos[g].cluster, positions[g].x_advance * toEm,
                      positions[g].x_offset * toEm, positions[g].y_offset * toEm};
    paragraph.glyphs.push_back(glyph);
    // Clusters index the paragraph, not the run, so a run starting at 5 has clusters from 5 on.
    // Glyphs sharing a cluster, such as a letter and its mark, add up. If "ffi" at 4 becomes one
    // ligature, entry 4 holds its whole width, while 5 and 6 stay at zero with no break, so a line
    // cannot split it.
    paragraph.advances[glyph.cluster] += glyph.advance;
    paragraph.breaks[glyph.cluster] = BreakKind::Grapheme;
  }
  shapedRun.glyphCount = static_cast<int>(count);
  paragraph.runs.push_back(shapedRun);
}

}  // namespace glimmora
