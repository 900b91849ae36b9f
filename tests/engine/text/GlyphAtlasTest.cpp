/*
 * Checks the glyph atlas: how bitmaps are packed into pages, what gets no room, and how the packed
 * coverage is tinted when text is blitted. The packing tests lay out a short text to learn a font
 * index, then ask a small atlas of their own for glyphs by key. The blit test uses the engine's
 * atlas, since that is where the laid-out quads have their pictures.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/text/TextBlit.h"
#include "tests/engine/text/TextTestSupport.h"

namespace glimmora {
namespace {

class GlyphAtlasTest : public TextTest {
 protected:
  PlacedGlyph First(std::string_view text) { return Line(text, Style())->glyphs.at(0); }
};

TEST_F(GlyphAtlasTest, PacksPremultipliedWhiteGlyphsAndAddsPagesAsTheyFill) {
  const int latin = First("A").font;
  GlyphAtlas atlas(engine.Fonts(), 64, 1);
  // Kept by value, to compare the first placement with what a later request gives.
  std::vector<AtlasGlyph> placed;
  for (std::uint32_t glyph = 30; glyph < 60; ++glyph) placed.push_back(atlas.Get(GlyphKey::Of(latin, glyph, 24, 0, 0)));
  ASSERT_GT(atlas.PageCount(), 1);

  for (int page = 0; page < atlas.PageCount(); ++page) {
    EXPECT_GT(atlas.PageVersion(page), 0u);
    const Image& image = atlas.Page(page);
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
      // White premultiplied by coverage has four equal channels: half coverage is 128, 128, 128,
      // 128.
      ASSERT_TRUE(image.pixels[i] == image.pixels[i + 3] && image.pixels[i + 1] == image.pixels[i + 3] &&
                  image.pixels[i + 2] == image.pixels[i + 3]);
    }
  }
  // Glyphs on one page never overlap, their padding included.
  for (std::size_t a = 0; a < placed.size(); ++a) {
    for (std::size_t b = a + 1; b < placed.size(); ++b) {
      const AtlasGlyph &p = placed[a], &q = placed[b];
      // A negative page marks a glyph that has no picture, such as a space.
      if (p.page < 0 || p.page != q.page) continue;
      // A gap of 2 on one axis is enough: a glyph 10 wide at x = 0 lets its neighbour start at 12.
      const bool apart = p.x + p.width + 2 <= q.x || q.x + q.width + 2 <= p.x || p.y + p.height + 2 <= q.y ||
                         q.y + q.height + 2 <= p.y;
      EXPECT_TRUE(apart) << a << " and " << b;
    }
  }

  // A glyph asked for again keeps its place and changes no page.
  const std::uint64_t version = atlas.PageVersion(placed[0].page);
  const AtlasGlyph& again = atlas.Get(GlyphKey::Of(latin, 30, 24, 0, 0));
  EXPECT_EQ(again.x, placed[0].x);
  EXPECT_EQ(again.page, placed[0].page);
  EXPECT_EQ(atlas.PageVersion(placed[0].page), version);
  // The outline of the same glyph is another, larger bitmap.
  const AtlasGlyph& outline = atlas.Get(GlyphKey::Of(latin, 30, 24, 2, 0));
  // An outline of 2 widens the bitmap on both sides: 2 + 2 = 4.
  EXPECT_EQ(outline.width, placed[0].width + 4);
}

TEST_F(GlyphAtlasTest, SpacesAndOversizedGlyphsTakeNoRoom) {
  const PlacedGlyph space = Line("a b", Style())->glyphs.at(1);
  GlyphAtlas atlas(engine.Fonts(), 32, 1);
  EXPECT_EQ(atlas.Get(GlyphKey::Of(space.font, space.glyph, 24, 0, 0)).page, -1);
  // Starts after the space was looked up, so the one error belongs to the oversized letter.
  LogCapture log;
  const PlacedGlyph letter = First("W");
  EXPECT_EQ(atlas.Get(GlyphKey::Of(letter.font, letter.glyph, 200, 0, 0)).page, -1);
  EXPECT_EQ(log.CountErrors(), 1);
  // Neither request placed anything, and no page is made before one is needed.
  EXPECT_EQ(atlas.PageCount(), 0);
}

TEST_F(GlyphAtlasTest, BlitTintsCoverageWithTheQuadColour) {
  TextStyle style = Style(32);
  style.color = Color{1, 0, 0, 0.5f};
  auto layout = engine.Layout("H", style, Vec2{0, 0});
  Image target(40, 40);
  BlitText(target, *layout, engine.Atlas(), Vec2{4, 0});
  int inked = 0;
  for (std::size_t i = 0; i < target.pixels.size(); i += 4) {
    const std::uint8_t* p = &target.pixels[i];
    EXPECT_EQ(p[1], 0);
    EXPECT_EQ(p[2], 0);
    EXPECT_EQ(p[0], p[3]);  // premultiplied red
    // Full coverage at alpha 0.5 is 127.5, so 128 is the most that rounding can give.
    EXPECT_LE(p[3], 128);
    inked += p[3] > 100;
  }
  // A blank target would pass all the checks in the loop; this makes sure the letter was drawn.
  EXPECT_GT(inked, 20);
}

}  // namespace
}  // namespace glimmora
