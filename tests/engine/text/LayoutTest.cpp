/*
 * Checks how the text engine turns a string, a style and a box into lines and quads: wrapping,
 * alignment, best fit, outlines and reuse of earlier layouts. The fixture recovers each line's
 * source text from the glyphs' byte offsets, and the wrapping tests compare that text with lists
 * of units that must stay whole. Expected widths are measured with the same engine in an unbounded
 * box, so no font metrics are written into the tests. The caching tests compare layout pointers
 * and the shaper's run counter, which makes the order of their calls significant.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/text/TextTestSupport.h"

namespace glimmora {
namespace {

class LayoutTest : public TextTest {
 protected:
  // The source text of each line: from its first character up to the next line's, without the
  // spaces or line break in between. Lines here run left to right, so byte order is line order.
  static std::vector<std::string> LineTexts(const TextLayout& layout, std::string_view text) {
    // For "Ready?\nGo!" the starts are 0 and 7, and the text size 10 is added as an end mark. The
    // pieces are then "Ready?\n" and "Go!", and trimming leaves "Ready?".
    std::vector<std::size_t> starts;
    for (const LayoutLine& line : layout.lines) {
      // Starts at the end of the text so that any glyph's offset lowers it. The minimum is taken
      // over the whole line rather than trusting the first glyph to hold the lowest offset.
      std::uint32_t first = static_cast<std::uint32_t>(text.size());
      for (int g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) {
        first = std::min(first, layout.glyphs[g].cluster);
      }
      starts.push_back(first);
    }
    starts.push_back(text.size());
    std::vector<std::string> lines;
    for (std::size_t k = 0; k + 1 < starts.size(); ++k) {
      std::string line(text.substr(starts[k], starts[k + 1] - starts[k]));
      while (!line.empty() && (line.back() == ' ' || line.back() == '\n')) line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }

  // The natural width of the text, since an empty box sets no limit to wrap at.
  float Width(std::string_view text, const TextStyle& style) { return engine.Layout(text, style, Vec2{})->size.x; }

  // Checks that the lines are made of whole units (words, or characters that may not be split)
  // and filled greedily: each fits the width, and the next line's first unit would not have.
  void ExpectGreedyLines(std::string_view text, const TextStyle& style, float width,
                         const std::vector<std::string>& units, const std::string& separator) {
    auto layout = engine.Layout(text, style, Vec2{width, 0});
    const std::vector<std::string> lines = LineTexts(*layout, text);
    // With a single line there would be no break to judge, so a width that is too generous fails
    // the test instead of passing it.
    ASSERT_GT(lines.size(), 1u) << text;
    std::size_t unit = 0;
    std::vector<std::size_t> firstUnits;
    for (const std::string& line : lines) {
      firstUnits.push_back(unit);
      std::string rebuilt;
      // Adds whole units until the result is at least as long as the line. For "Unlock the" it
      // takes two units and stops at 10 bytes. If a line ended inside a unit, the rebuilt text
      // would run past it and differ.
      while (unit < units.size() && rebuilt.size() < line.size()) {
        rebuilt += (rebuilt.empty() ? "" : separator) + units[unit++];
      }
      if (rebuilt != line) {
        ADD_FAILURE() << "line '" << line << "' splits a unit of " << text;
        return;
      }
    }
    // Every unit has to be used up, or text was lost after the last line.
    EXPECT_EQ(unit, units.size()) << text;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      EXPECT_LE(layout->lines[k].width, width) << lines[k];
      if (k + 1 < lines.size()) {
        // Measures the line with the next line's first unit put back on its end. Had that fitted,
        // the break came too early. The last line has no successor and is skipped.
        EXPECT_GT(Width(lines[k] + separator + units[firstUnits[k + 1]], style), width)
            << "'" << units[firstUnits[k + 1]] << "' would have fitted after '" << lines[k] << "'";
      }
    }
  }
};

TEST_F(LayoutTest, WrapsGreedilyAtSpacesAndBreaksOnNewline) {
  const std::string text = "Unlock the new summer dress today and shine";
  ExpectGreedyLines(text, Style(24), 170, {"Unlock", "the", "new", "summer", "dress", "today", "and", "shine"}, " ");

  auto forced = engine.Layout("Ready?\nGo!", Style(24), Vec2{400, 0});
  EXPECT_EQ(LineTexts(*forced, "Ready?\nGo!"), (std::vector<std::string>{"Ready?", "Go!"}));
  EXPECT_GT(forced->lines[1].baseline, forced->lines[0].baseline);

  TextStyle oneLine = Style(24);
  // Without wrapping the text stays on one line that is wider than the 170 box, and the layout
  // reports this through fits.
  oneLine.wrap = false;
  auto unwrapped = engine.Layout(text, oneLine, Vec2{170, 0});
  EXPECT_EQ(unwrapped->lines.size(), 1u);
  EXPECT_FALSE(unwrapped->fits);
}

TEST_F(LayoutTest, CjkAndThaiWrapBetweenCharactersOrWordsAndLongWordsBetweenClusters) {
  struct WrapCase {
    const char* text;
    const char* language;
    float width;
    std::vector<std::string> units;
  };
  // The units are joined with no separator, so together they must spell the text exactly. The last
  // case is one word wider than its box, which may then break between any two letters, while the
  // Hindi conjunct stays whole.
  const WrapCase cases[] = {
      // Closing marks stay with the character before them.
      {"你好。欢迎光临！", "zh-Hans", 50, {"你", "好。", "欢", "迎", "光", "临！"}},
      {"ロック解除、ようこそ", "ja", 125, {"ロッ", "ク", "解", "除、", "よ", "う", "こ", "そ"}},
      {"ยินดีที่ได้รู้จัก", "th", 110, {"ยินดี", "ที่", "ได้", "รู้จัก"}},
      {"नमस्तेनमस्ते", "hi", 60, {"न", "म", "स्ते", "न", "म", "स्ते"}},
      {"Supercalifragilistic", "en", 100,
       {"S", "u", "p", "e", "r", "c", "a", "l", "i", "f", "r", "a", "g", "i", "l", "i", "s", "t", "i", "c"}},
  };
  for (const WrapCase& c : cases) ExpectGreedyLines(c.text, Style(24, c.language), c.width, c.units, "");
}

TEST_F(LayoutTest, AlignsLinesInTheBox) {
  struct AlignCase {
    HorizontalAlign horizontal;
    VerticalAlign vertical;
    float leftShare;  // of the free width
    float topShare;   // of the free height
  };
  const AlignCase cases[] = {
      {HorizontalAlign::Left, VerticalAlign::Top, 0, 0},
      {HorizontalAlign::Center, VerticalAlign::Middle, 0.5f, 0.5f},
      {HorizontalAlign::Right, VerticalAlign::Bottom, 1, 1},
  };
  const Vec2 box{300, 200};
  for (const AlignCase& c : cases) {
    TextStyle style = Style(32);
    style.horizontalAlign = c.horizontal;
    style.verticalAlign = c.vertical;
    auto layout = engine.Layout("Hello", style, box);
    ASSERT_EQ(layout->lines.size(), 1u);
    const LayoutLine& line = layout->lines[0];
    EXPECT_NEAR(line.left, (box.x - line.width) * c.leftShare, 0.01f);
    // The extremes start swapped, so the first quad replaces both. Here y grows downwards.
    float top = box.y, bottom = 0;  // the inked extent of the quads
    for (const GlyphQuad& quad : layout->quads) {
      top = std::min(top, quad.min.y);
      bottom = std::max(bottom, quad.max.y);
    }
    // A block 40 high in the 200 box starts at 0, 80 or 160. The ink may stray one unit beyond the
    // block on either side.
    const float textTop = (box.y - layout->size.y) * c.topShare;
    EXPECT_GE(top, textTop - 1);
    EXPECT_LE(bottom, textTop + layout->size.y + 1);
  }
}

TEST_F(LayoutTest, StartAlignsEachParagraphOnItsLeadingEdge) {
  TextStyle style = Style(32, "ar");
  style.horizontalAlign = HorizontalAlign::Start;
  const Vec2 box{600, 0};
  // The style's language is Arabic, yet the Latin paragraph starts at the left edge: the leading
  // edge follows each paragraph's own text.
  auto layout = engine.Layout("Hello\nمرحبا بك", style, box);
  ASSERT_EQ(layout->lines.size(), 2u);
  EXPECT_NEAR(layout->lines[0].left, 0, 0.01f);
  EXPECT_NEAR(layout->lines[1].left, box.x - layout->lines[1].width, 0.01f);
}

TEST_F(LayoutTest, BestFitShrinksUntilTheTextFitsAndStopsAtTheMinimum) {
  TextStyle style = Style();
  style.bestFit = true;
  style.minSize = 10;
  style.maxSize = 60;
  const std::string text = "Collect every outfit of the season and become the star of the show";
  const Vec2 box{240, 120};
  auto fitted = engine.Layout(text, style, box);
  EXPECT_TRUE(fitted->fits);
  EXPECT_LT(fitted->fontSize, 60);
  EXPECT_LE(fitted->size.y, box.y);
  // Fitting alone would also hold for a size that is far too small. Laying the text out one size
  // larger, with best fit off, shows that the chosen size is close to the largest possible.
  TextStyle larger = style;
  larger.bestFit = false;
  larger.size = fitted->fontSize + 1;
  EXPECT_FALSE(engine.Layout(text, larger, box)->fits) << "a size larger than the best fit would have fitted";

  // Even the minimum size is too large here, so the size stays at 10 and the layout reports that
  // it does not fit.
  auto crowded = engine.Layout(text + text + text + text, style, Vec2{60, 30});
  EXPECT_EQ(crowded->fontSize, 10);
  EXPECT_FALSE(crowded->fits);

  auto roomy = engine.Layout("Hi", style, box);
  EXPECT_EQ(roomy->fontSize, 60);
}

TEST_F(LayoutTest, OutlineQuadsComeFirstAndSurroundTheirFaces) {
  TextStyle style = Style(40);
  style.font = "title";
  style.color = Color{1, 1, 0, 1};
  style.outline = OutlineStyle{Color{0.5f, 0, 0.5f, 1}, 0.5f, 0};
  auto layout = engine.Layout("Star", style, Vec2{0, 0});
  // These counts are fatal because the loop pairs quad i with quad i + 4: four outlines first,
  // then the four faces in the same letter order.
  ASSERT_EQ(layout->outlineQuadCount, 4);
  ASSERT_EQ(layout->quads.size(), 8u);
  for (int i = 0; i < 4; ++i) {
    const GlyphQuad& outline = layout->quads[i];
    const GlyphQuad& face = layout->quads[i + 4];
    EXPECT_EQ(outline.color, style.outline.color);
    EXPECT_EQ(face.color, style.color);
    // The band is 0.5 units of 4 px: 2 px on each side.
    EXPECT_NEAR(face.min.x - outline.min.x, 2, 1);
    EXPECT_NEAR(outline.max.y - face.max.y, 2, 1);
  }
  EXPECT_EQ(engine.Layout("Star", Style(40), Vec2{0, 0})->outlineQuadCount, 0);
}

TEST_F(LayoutTest, UnchangedTextIsNotShapedAgain) {
  TextStyle style = Style(28);
  const Vec2 box{200, 100};
  auto first = engine.Layout("Daily reward", style, box);
  const std::int64_t shaped = engine.Shaper().ShapedRunCount();
  // Compares pointers: the same text, style and box must return the very same layout object, not
  // an equal copy.
  EXPECT_EQ(engine.Layout("Daily reward", style, box), first);
  EXPECT_EQ(engine.Shaper().ShapedRunCount(), shaped);

  engine.Layout("Daily rewards", style, box);
  EXPECT_EQ(engine.Shaper().ShapedRunCount(), shaped + 1);
  // Colour is stored in the quads, so a style that differs only in colour needs a layout of its
  // own.
  style.color = Color{1, 0, 0, 1};
  EXPECT_NE(engine.Layout("Daily reward", style, box), first);

  // Best fit tries many sizes on one shaping.
  style.bestFit = true;
  // Read again here so that the layouts above do not count towards the best-fit check.
  const std::int64_t beforeFit = engine.Shaper().ShapedRunCount();
  engine.Layout("Collect every outfit of the season", style, Vec2{120, 40});
  EXPECT_EQ(engine.Shaper().ShapedRunCount(), beforeFit + 1);
}

TEST(LayoutCacheBound, DropsTheLeastRecentlyUsedLayout) {
  // Needs its own engine, because the cache size is an option given at construction. With room for
  // two layouts, the third distinct text pushes one out.
  TextEngine engine(GameFontManifest(), TextEngineOptions{.cachedLayouts = 2});
  const TextStyle style;
  auto a = engine.Layout("a", style, Vec2{});
  engine.Layout("b", style, Vec2{});
  EXPECT_EQ(engine.Layout("a", style, Vec2{}), a);  // a is now the most recent
  engine.Layout("c", style, Vec2{});                // drops b
  const std::int64_t shaped = engine.Shaper().ShapedRunCount();
  // Asking for a comes before b, because laying out b again fills a place in the full cache. The
  // counter therefore rises by one, for b alone. Dropping the oldest entry instead of the least
  // recently used would have lost a.
  EXPECT_EQ(engine.Layout("a", style, Vec2{}), a);
  engine.Layout("b", style, Vec2{});
  EXPECT_EQ(engine.Shaper().ShapedRunCount(), shaped + 1);
}

}  // namespace
}  // namespace glimmora
