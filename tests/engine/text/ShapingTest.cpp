#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/text/TextTestSupport.h"

namespace glimmora {
namespace {

class ShapingTest : public TextTest {
 protected:
  std::string FontId(int font) { return engine.Fonts().GetFont(font).Info().id; }

  const PlacedGlyph& GlyphAt(const TextLayout& layout, std::uint32_t byte) {
    auto found = std::find_if(layout.glyphs.begin(), layout.glyphs.end(),
                              [&](const PlacedGlyph& g) { return g.cluster == byte; });
    EXPECT_NE(found, layout.glyphs.end()) << "no glyph for byte " << byte;
    return found != layout.glyphs.end() ? *found : layout.glyphs.front();
  }
};

TEST_F(ShapingTest, ArabicJoinsFormsLamAlefAndRunsRightToLeft) {
  auto word = Line("سلام", Style(32, "ar"));
  ASSERT_FALSE(word->glyphs.empty());
  const float firstX = GlyphAt(*word, 0).x;
  for (const PlacedGlyph& glyph : word->glyphs) EXPECT_LE(glyph.x, firstX) << "first letter is not rightmost";

  auto isolated = Line("ب", Style(32, "ar"));
  auto joined = Line("ببب", Style(32, "ar"));
  ASSERT_EQ(joined->glyphs.size(), 3u);
  // Initial, medial and final forms: three different glyphs, none the isolated one.
  EXPECT_NE(joined->glyphs[0].glyph, joined->glyphs[1].glyph);
  EXPECT_NE(joined->glyphs[1].glyph, joined->glyphs[2].glyph);
  for (const PlacedGlyph& glyph : joined->glyphs) EXPECT_NE(glyph.glyph, isolated->glyphs[0].glyph);

  EXPECT_EQ(Line("لا", Style(32, "ar"))->glyphs.size(), 1u) << "lam-alef is one ligature";
}

TEST_F(ShapingTest, DevanagariIVowelSignIsDrawnLeftOfItsConsonant) {
  const std::uint32_t ka = Line("क", Style(32, "hi"))->glyphs.at(0).glyph;
  auto ki = Line("कि", Style(32, "hi"));
  ASSERT_EQ(ki->glyphs.size(), 2u);
  const auto consonant = std::find_if(ki->glyphs.begin(), ki->glyphs.end(),
                                      [&](const PlacedGlyph& g) { return g.glyph == ka; });
  ASSERT_NE(consonant, ki->glyphs.end());
  const PlacedGlyph& sign = consonant == ki->glyphs.begin() ? ki->glyphs[1] : ki->glyphs[0];
  EXPECT_LT(sign.x, consonant->x);
}

struct DirectionCase {
  const char* text;
  TextDirection direction;
  std::uint32_t leftByte;   // the character expected further left...
  std::uint32_t rightByte;  // ...than this one
};

TEST_F(ShapingTest, BidiOrdersRunsByParagraphDirection) {
  // "abc " is 4 bytes; each Arabic letter is 2.
  const DirectionCase cases[] = {
      {"abc سلام", TextDirection::Auto, 0, 4},          // first strong letter is Latin: left to right
      {"abc سلام", TextDirection::RightToLeft, 4, 0},   // forced: the Latin word goes right
      {"سلام abc", TextDirection::Auto, 9, 0},          // first strong letter is Arabic
      {"سلام abc", TextDirection::LeftToRight, 0, 9},
      {"سلام abc", TextDirection::Auto, 9, 11},         // Latin inside stays left to right
      {"عام 2024", TextDirection::Auto, 7, 10},         // so do numbers
  };
  for (const DirectionCase& c : cases) {
    TextStyle style = Style(32);
    style.direction = c.direction;
    auto layout = Line(c.text, style);
    EXPECT_LT(GlyphAt(*layout, c.leftByte).x, GlyphAt(*layout, c.rightByte).x)
        << c.text << " direction " << static_cast<int>(c.direction);
  }
}

TEST_F(ShapingTest, FacesFollowScriptLanguageAndPerCharacterFallback) {
  struct FaceCase {
    const char* text;
    const char* language;
    std::uint32_t byte;
    const char* face;
  };
  const FaceCase cases[] = {
      {"直", "ja", 0, "noto-sans-cjk-jp"},
      {"直", "zh-Hans", 0, "noto-sans-cjk-sc"},
      {"直", "ko", 0, "noto-sans-cjk-kr"},
      {"直", "", 0, "noto-sans-cjk-sc"},
      {"ok 直", "ja", 0, "noto-sans"},
      {"ก", "th", 0, "noto-sans-thai"},
      {"سلام — عالم", "ar", 9, "noto-sans"},  // the dash is not in the Arabic face
  };
  for (const FaceCase& c : cases) {
    auto layout = Line(c.text, Style(32, c.language));
    const PlacedGlyph& glyph = GlyphAt(*layout, c.byte);
    EXPECT_EQ(FontId(glyph.font), c.face) << c.text << " in '" << c.language << "'";
    EXPECT_NE(glyph.glyph, 0u) << c.text;
  }
}

TEST_F(ShapingTest, BreaksFallBetweenWordsAndNeverInsideClusters) {
  struct BreakCase {
    const char* text;
    std::vector<int> wordBreaks;  // code points where a line may start
  };
  const BreakCase cases[] = {
      {"Hi there, friend !", {3, 10}},                  // not before the "!" either
      {"你好。欢迎", {1, 3, 4}},                          // not before "。"
      {"ยินดีที่ได้รู้จัก", {5, 8, 11}},                   // Thai words: ยินดี ที่ ได้ รู้จัก
      {"नमस्ते दोस्त", {7}},
  };
  for (const BreakCase& c : cases) {
    const ShapedText shaped = engine.Shaper().Shape(c.text, Style());
    const ShapedParagraph& paragraph = shaped.paragraphs.at(0);
    std::vector<int> found;
    for (std::size_t i = 0; i < paragraph.breaks.size(); ++i) {
      if (paragraph.breaks[i] == BreakKind::Word) found.push_back(static_cast<int>(i));
    }
    EXPECT_EQ(found, c.wordBreaks) << c.text;
  }
  // Inside the conjunct स्ते (स ् त े at 2..5) not even an emergency break is allowed.
  const ShapedText hindi = engine.Shaper().Shape("नमस्ते", Style());
  for (int i : {3, 4, 5}) EXPECT_EQ(hindi.paragraphs[0].breaks[i], BreakKind::None) << i;
}

TEST_F(ShapingTest, MalformedUtf8AndControlsDoNotBreakShaping) {
  auto layout = Line("a\xFF\xC0z\tb\x01", Style());
  ASSERT_EQ(layout->lines.size(), 1u);
  // a, two replacement characters, z, the tab as a space, b; the control draws nothing.
  EXPECT_EQ(layout->glyphs.size(), 6u);
  EXPECT_EQ(GlyphAt(*layout, 4).cluster, 4u);
}

}  // namespace
}  // namespace glimmora
