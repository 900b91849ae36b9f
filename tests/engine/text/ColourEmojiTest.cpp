// Emoji come from the colour-emoji font and are drawn in their own colours.
#include <gtest/gtest.h>

#include "engine/text/TextEngine.h"
#include "tests/engine/text/TextTestSupport.h"

namespace glimmora {
namespace {

class ColourEmoji : public TextTest {};

TEST_F(ColourEmoji, AFamilyIsOneColouredGlyphAsWideAsALetterOrTwo) {
  const std::shared_ptr<const TextLayout> layout = Line("a\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7" "b", Style(40));
  ASSERT_EQ(layout->quads.size(), 3u) << "a, the family as one glyph, b";
  const GlyphQuad& family = layout->quads[1];
  const float width = family.max.x - family.min.x;
  EXPECT_GT(width, 30);
  EXPECT_LT(width, 80);
  EXPECT_TRUE(family.colour) << "drawn in its own colours";
  EXPECT_FALSE(layout->quads[0].colour);
  EXPECT_GT(layout->quads[2].min.x, family.max.x - 2) << "b follows the emoji";
  EXPECT_LT(layout->quads[2].min.x, family.max.x + 12) << "the emoji advances about its own width";
  EXPECT_LT(layout->size.y, 80) << "the emoji font's line is as tall as a letter's, give or take";

  // A smiling face is drawn in colour: some pixel of it is neither white nor grey coverage.
  const std::shared_ptr<const TextLayout> smile = Line("\xF0\x9F\x98\x80", Style(40));
  ASSERT_EQ(smile->quads.size(), 1u);
  const GlyphQuad& face = smile->quads[0];
  const Image& page = engine.Atlas().Page(face.page);
  const int x0 = static_cast<int>(face.uvMin.x * page.width), y0 = static_cast<int>(face.uvMin.y * page.height);
  bool coloured = false;
  for (int y = y0; y < y0 + static_cast<int>(face.max.y - face.min.y); ++y) {
    for (int x = x0; x < x0 + static_cast<int>(face.max.x - face.min.x); ++x) {
      const std::uint8_t* p = page.Pixel(x, y);
      coloured = coloured || p[0] != p[1] || p[1] != p[2];
    }
  }
  EXPECT_TRUE(coloured);
}

// The female sign of a woman running is in the CJK faces too, ahead of the emoji face: as a
// member of the joined emoji it stays with the emoji face, so the sequence is one glyph.
TEST_F(ColourEmoji, AJoinedMemberThatAnEarlierFaceHasStaysInTheEmoji) {
  const std::shared_ptr<const TextLayout> runner = Line("\xF0\x9F\x8F\x83\xE2\x80\x8D\xE2\x99\x80\xEF\xB8\x8F", Style(40));
  ASSERT_EQ(runner->quads.size(), 1u);
  EXPECT_TRUE(runner->quads[0].colour);
}

}  // namespace
}  // namespace glimmora
