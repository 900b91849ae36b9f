// The emoji font's pictures read from its own tables match what the font engine decodes, and
// damaged tables give nothing rather than reading past their end.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include "engine/text/ColourBitmaps.h"

namespace glimmora {
namespace {

// Opens the emoji font with FreeType and copies out its two bitmap tables. The face stays open
// through the test, as it supplies the glyph indices and the pictures to compare with.
class ColourBitmapsTest : public ::testing::Test {
 protected:
  ColourBitmapsTest() {
    EXPECT_EQ(FT_Init_FreeType(&library), 0);
    EXPECT_EQ(FT_New_Face(library, "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", 0, &face), 0);
    // The face must have a size selected before FT_Load_Glyph can give a bitmap.
    EXPECT_EQ(FT_Select_Size(face, 0), 0);
    cblc = Table(FT_MAKE_TAG('C', 'B', 'L', 'C'));
    cbdt = Table(FT_MAKE_TAG('C', 'B', 'D', 'T'));
  }
  ~ColourBitmapsTest() override {
    // The face goes first: closing the library also destroys its faces, and this call would then
    // get a dead pointer.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
  }

  // Asks twice: with a size of 0 FreeType only reports the table's length, then the second call
  // fills a buffer of that length.
  std::vector<std::uint8_t> Table(FT_ULong tag) const {
    FT_ULong size = 0;
    EXPECT_EQ(FT_Load_Sfnt_Table(face, tag, 0, nullptr, &size), 0);
    std::vector<std::uint8_t> bytes(size);
    EXPECT_EQ(FT_Load_Sfnt_Table(face, tag, 0, bytes.data(), &size), 0);
    return bytes;
  }
  // FreeType gives this in 64ths of a pixel, so 6976 would mean 109.
  int Ppem() const { return face->available_sizes[0].y_ppem / 64; }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
  std::vector<std::uint8_t> cblc, cbdt;
};

TEST_F(ColourBitmapsTest, PicturesMatchTheFontEngines) {
  const ColourBitmaps bitmaps = ColourBitmaps::Read(cblc, cbdt, Ppem());
  ASSERT_FALSE(bitmaps.Empty());
  const FT_UInt smile = FT_Get_Char_Index(face, 0x1F600), blossom = FT_Get_Char_Index(face, 0x1F338);
  for (FT_UInt glyph : {smile, blossom, 4u, 500u, 3000u}) {
    ASSERT_EQ(FT_Load_Glyph(face, glyph, FT_LOAD_COLOR), 0) << glyph;
    // The face has a single glyph slot that each load overwrites, so the comparison has to finish
    // before the next glyph is loaded.
    const FT_GlyphSlot slot = face->glyph;
    const std::optional<ColourGlyph> read = bitmaps.Load(glyph);
    ASSERT_TRUE(read) << glyph;
    EXPECT_EQ(read->left, slot->bitmap_left) << glyph;
    EXPECT_EQ(read->top, slot->bitmap_top) << glyph;
    ASSERT_EQ(read->picture.width, static_cast<int>(slot->bitmap.width)) << glyph;
    ASSERT_EQ(read->picture.height, static_cast<int>(slot->bitmap.rows)) << glyph;
    int differing = 0;
    for (int y = 0; y < read->picture.height; ++y) {
      for (int x = 0; x < read->picture.width; ++x) {
        // pitch is the length of a row in bytes, which may differ from width × 4. FreeType stores
        // blue first, hence the crossed indices 0 and 2 below.
        const std::uint8_t* bgra = slot->bitmap.buffer + y * slot->bitmap.pitch + x * 4;
        const std::uint8_t* rgba = read->picture.Pixel(x, y);
        // Adds at most 1 per pixel, as the whole condition is a single bool. Colours may be off by
        // 1 for rounding, but alpha must match exactly.
        differing += std::abs(rgba[0] - bgra[2]) > 1 || std::abs(rgba[1] - bgra[1]) > 1 ||
                     std::abs(rgba[2] - bgra[0]) > 1 || rgba[3] != bgra[3];
      }
    }
    EXPECT_EQ(differing, 0) << glyph;
  }
  EXPECT_FALSE(bitmaps.Load(0xFFFFFF)) << "a glyph the font does not have";
  // The size must match exactly; a neighbouring one is not used instead.
  EXPECT_TRUE(ColourBitmaps::Read(cblc, cbdt, Ppem() + 1).Empty()) << "no strike of that size";
}

TEST_F(ColourBitmapsTest, DamagedTablesGiveNothing) {
  const FT_UInt smile = FT_Get_Char_Index(face, 0x1F600);
  // Cut in the header, in the size record, after it (its glyph index is gone).
  for (std::size_t keep : {std::size_t{0}, std::size_t{7}, std::size_t{60}}) {
    EXPECT_TRUE(ColourBitmaps::Read(std::span(cblc).first(keep), cbdt, Ppem()).Empty()) << keep;
  }
  // The call itself is the test: a read past the end would show as a crash or a sanitizer report,
  // not as a failed expectation.
  ColourBitmaps::Read(std::span(cblc).first(cblc.size() / 2), cbdt, Ppem()).Load(smile);  // in bounds, whatever it gives
  const ColourBitmaps noData = ColourBitmaps::Read(cblc, std::vector<std::uint8_t>(cbdt.begin(), cbdt.begin() + 1000), Ppem());
  EXPECT_FALSE(noData.Load(smile)) << "the picture lies past the end of the data";
  std::vector<std::uint8_t> scrambled = cbdt;
  // Flipping bits with a nonzero mask changes every byte it touches. The length stays the same and
  // the index table is intact, so the picture is still looked up and its damaged bytes get read.
  for (std::size_t i = 0; i < scrambled.size(); i += 7) scrambled[i] ^= 0x5A;
  ColourBitmaps::Read(cblc, scrambled, Ppem()).Load(smile);  // whatever it gives, it reads in bounds
}

}  // namespace
}  // namespace glimmora
