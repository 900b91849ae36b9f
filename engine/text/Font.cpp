/*
 * Opens one font face on demand and turns its glyphs into bitmaps. Available() drives Open(),
 * which searches the folders, sets up the sizes for shaping and rasterising and works out the
 * metrics; calls that touch the face need it to have succeeded. Scalable faces are drawn from
 * outlines in Rasterize(), while bitmap-only faces, marked by strikePx above zero, branch to
 * RasterizeColour() and StrikePicture(). Both uses share one FreeType face, so ShapingFont() and
 * Rasterize() each activate their own size first.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_SIZES_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H
#include <hb-ft.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <system_error>

#include "engine/assets/AssetPackages.h"
#include "engine/core/Log.h"

namespace glimmora {
namespace {

// "zh" matches "zh-Hans" and "zh_CN": the primary subtags are compared, ignoring case.
bool SameLanguage(std::string_view a, std::string_view b) {
  auto primary = [](std::string_view tag) { return tag.substr(0, tag.find_first_of("-_")); };
  std::string_view pa = primary(a), pb = primary(b);
  return pa.size() == pb.size() && std::equal(pa.begin(), pa.end(), pb.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

long To26Dot6(float pixels) { return std::lround(pixels * 64.0f); }

}  // namespace

Font::Font(FT_LibraryRec_* library, FontFaceInfo info, std::vector<std::filesystem::path> folders)
    : library(library), info(std::move(info)), folders(std::move(folders)) {}

// The HarfBuzz font holds its own reference to the face, so both must be released, while the
// library still exists. FT_Done_Face also frees the sizes made for the face.
Font::~Font() {
  if (hbFont) hb_font_destroy(hbFont);
  if (face) FT_Done_Face(face);
}

// The outcome of an attempt is kept, so a failed face is not opened and logged again at each call.
// Only a waiting face is retried, once the arrival count differs from the one noted before the
// last attempt.
bool Font::Available() {
  if (waiting && AssetPackages::Main().Arrivals() != triedAtArrivals) triedOpen = false;
  if (!triedOpen) {
    triedOpen = true;
    waiting = false;
    triedAtArrivals = AssetPackages::Main().Arrivals();
    opened = Open();
  }
  return opened;
}

// The first folder that holds the file decides: if that file cannot be used, later folders are not
// tried. The package check at the end runs only when no folder has it.
bool Font::Open() {
  std::string looked;
  for (const std::filesystem::path& folder : folders) {
    const std::filesystem::path path = folder / info.file;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
      looked += (looked.empty() ? "" : ", ") + folder.string();
      continue;
    }
    if (!library || FT_New_Face(library, path.c_str(), info.index, &face) != 0) {
      face = nullptr;
      Log::Error("text: font '" + info.id + "' cannot be read from " + path.string() + "; using the next face");
      return false;
    }
    // Shaping runs at one pixel per font unit, so positions are exact and independent of the
    // size a text is later drawn at; rasterising uses a second size object.
    const FT_UShort unitsPerEm = face->units_per_EM ? face->units_per_EM : 1000;
    // FT_New_Size does not activate the size it creates, so face->size is still the one set to
    // unitsPerEm pixels and becomes shapingSize below.
    const bool sized = FT_IS_SCALABLE(face) ? FT_Set_Pixel_Sizes(face, 0, unitsPerEm) == 0 && FT_New_Size(face, &rasterSize) == 0
                                            : OpenBitmapSizes();
    if (!sized) {
      Log::Error("text: font '" + info.id + "' is not scalable; using the next face");
      FT_Done_Face(face);
      face = nullptr;
      return false;
    }
    shapingSize = face->size;
    hbFont = hb_ft_font_create_referenced(face);
    int scaleX = 0, scaleY = 0;
    hb_font_get_scale(hbFont, &scaleX, &scaleY);
    // The scale counts 1/64 px: at 1000 units per em it is 64000, so an advance of 500 units,
    // given as 32000, divides to 0.5 em.
    shapingScale = scaleX > 0 ? static_cast<float>(scaleX) : 1.0f;
    // A bitmap face may state no units per em: HarfBuzz then gives advances in 1/64 px of the
    // strike.
    if (strikePx > 0 && face->units_per_EM == 0) shapingScale = strikePx * 64;
    if (strikePx > 0) {
      // A bitmap face states its metrics for its strike, in 1/64 px.
      const float em = strikePx * 64;
      metrics.ascender = static_cast<float>(face->size->metrics.ascender) / em;
      metrics.descender = -static_cast<float>(face->size->metrics.descender) / em;
      metrics.lineHeight = std::max(static_cast<float>(face->size->metrics.height) / em, metrics.ascender + metrics.descender);
    } else {
      const float em = unitsPerEm;
      metrics.ascender = face->ascender / em;
      metrics.descender = -face->descender / em;
      // A stated height smaller than ascender plus descender is raised to their sum. With 2048
      // units per em, 1900 up, 500 down and a height of 2200, 2400 / 2048 = 1.17 wins over 1.07.
      metrics.lineHeight = std::max(face->height / em, metrics.ascender + metrics.descender);
    }
    return true;
  }
  for (const std::filesystem::path& folder : folders) {
    if (AssetPackages::Main().Pending(folder / info.file)) {
      pendingFile = folder / info.file;
      waiting = true;
      return false;
    }
  }
  Log::Error("text: font '" + info.id + "' (" + info.file + ") not found in " + looked + "; using the next face");
  return false;
}

// y_ppem is in 1/64 px, so 6976 gives a strikePx of 109. Taking the largest strike means that
// sizes up to it are reached by shrinking, not enlarging.
bool Font::OpenBitmapSizes() {
  if (face->num_fixed_sizes <= 0) return false;
  int largest = 0;
  for (int i = 1; i < face->num_fixed_sizes; ++i) {
    if (face->available_sizes[i].y_ppem > face->available_sizes[largest].y_ppem) largest = i;
  }
  if (FT_Select_Size(face, largest) != 0) return false;
  strikePx = static_cast<float>(face->available_sizes[largest].y_ppem) / 64.0f;
  rasterSize = face->size;  // one size serves shaping and rasterising
  return strikePx > 0;
}

std::optional<ColourGlyph> Font::StrikePicture(std::uint32_t glyph) {
  if (FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) == 0 && face->glyph->format == FT_GLYPH_FORMAT_BITMAP &&
      face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_BGRA) {
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    ColourGlyph result{Image(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)), face->glyph->bitmap_left,
                       face->glyph->bitmap_top};
    for (int y = 0; y < result.picture.height; ++y) {
      for (int x = 0; x < result.picture.width; ++x) {
        const unsigned char* bgra = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch + x * 4;
        std::uint8_t* rgba = result.picture.Pixel(x, y);
        rgba[0] = bgra[2];
        rgba[1] = bgra[1];
        rgba[2] = bgra[0];
        rgba[3] = bgra[3];
      }
    }
    return result;
  }
  // A font engine without a PNG decoder cannot give the picture: read it from the tables.
  if (!colourBitmaps) {
    FT_ULong indexSize = 0, dataSize = 0;
    const FT_ULong cblc = FT_MAKE_TAG('C', 'B', 'L', 'C'), cbdt = FT_MAKE_TAG('C', 'B', 'D', 'T');
    std::vector<std::uint8_t> index, data;
    if (FT_Load_Sfnt_Table(face, cblc, 0, nullptr, &indexSize) == 0 && FT_Load_Sfnt_Table(face, cbdt, 0, nullptr, &dataSize) == 0) {
      index.resize(indexSize);
      data.resize(dataSize);
      if (FT_Load_Sfnt_Table(face, cblc, 0, index.data(), &indexSize) != 0 ||
          FT_Load_Sfnt_Table(face, cbdt, 0, data.data(), &dataSize) != 0) {
        index.clear();
      }
    }
    // Filled even when the tables could not be read, so the reading and the error line happen once
    // per face, not for each glyph.
    colourBitmaps = ColourBitmaps::Read(index, std::move(data), static_cast<int>(std::lround(strikePx)));
    if (colourBitmaps->Empty()) Log::Error("text: font '" + info.id + "' has colour glyphs this build cannot read");
  }
  return colourBitmaps->Load(glyph);
}

// Scales the strike's picture with a box filter. From a 128 px strike to 32 px the scale is 0.25:
// a 136x128 picture becomes 34x32, and target column 1 averages source columns 4 to 7. When
// enlarging, the lower bound of y0 + 1 or x0 + 1 keeps each box one source pixel wide.
bool Font::RasterizeColour(std::uint32_t glyph, float sizePx, GlyphBitmap& out) {
  const std::optional<ColourGlyph> strike = StrikePicture(glyph);
  if (!strike) return false;
  const Image& picture = strike->picture;
  const float scale = sizePx / strikePx;
  out.colour = true;
  out.width = std::max(1, static_cast<int>(std::lround(picture.width * scale)));
  out.height = std::max(1, static_cast<int>(std::lround(picture.height * scale)));
  out.left = static_cast<int>(std::lround(strike->left * scale));
  out.top = static_cast<int>(std::lround(strike->top * scale));
  out.coverage.assign(static_cast<std::size_t>(out.width) * out.height * 4, 0);
  // Each target pixel averages the strike's pixels under it.
  for (int y = 0; y < out.height; ++y) {
    const int y0 = static_cast<int>(y / scale), y1 = std::max(y0 + 1, static_cast<int>((y + 1) / scale));
    for (int x = 0; x < out.width; ++x) {
      const int x0 = static_cast<int>(x / scale), x1 = std::max(x0 + 1, static_cast<int>((x + 1) / scale));
      // The colours are premultiplied by alpha, so the channels can be averaged separately without
      // transparent pixels tinting the edges.
      unsigned sum[4] = {0, 0, 0, 0}, count = 0;
      for (int sy = y0; sy < std::min(y1, picture.height); ++sy) {
        for (int sx = x0; sx < std::min(x1, picture.width); ++sx) {
          const std::uint8_t* rgba = picture.Pixel(sx, sy);
          for (int c = 0; c < 4; ++c) sum[c] += rgba[c];
          ++count;
        }
      }
      std::uint8_t* pixel = out.coverage.data() + (static_cast<std::size_t>(y) * out.width + x) * 4;
      for (int c = 0; c < 4 && count > 0; ++c) pixel[c] = static_cast<std::uint8_t>(sum[c] / count);
    }
  }
  return true;
}

void Font::RequestFile() const {
  if (waiting) AssetPackages::Main().Request(pendingFile);
}

bool Font::Serves(std::string_view scriptTag, std::string_view language) const {
  if (std::find(info.scripts.begin(), info.scripts.end(), scriptTag) == info.scripts.end()) return false;
  if (info.languages.empty()) return true;
  return std::any_of(info.languages.begin(), info.languages.end(),
                     [&](const std::string& own) { return SameLanguage(own, language); });
}

bool Font::HasGlyph(char32_t codePoint) const { return FT_Get_Char_Index(face, codePoint) != 0; }

// HarfBuzz reads the face at its active size, and Rasterize() leaves the raster size active. Call
// this before shaping whenever a glyph was rasterised in between.
hb_font_t* Font::ShapingFont() {
  FT_Activate_Size(shapingSize);
  return hbFont;
}

bool Font::Rasterize(std::uint32_t glyph, float sizePx, float outlinePx, float dilatePx, GlyphBitmap& out) {
  FT_Activate_Size(rasterSize);
  out.colour = false;
  if (strikePx > 0) return outlinePx <= 0 && RasterizeColour(glyph, sizePx, out);
  const long size26 = To26Dot6(sizePx);
  // The size is set only when it changes, compared in the rounded units FreeType receives. At 72
  // dpi a point is a pixel, so 12.5 px is passed as 800.
  if (size26 != rasterSize26) {
    if (FT_Set_Char_Size(face, 0, size26, 72, 72) != 0) return false;
    rasterSize26 = size26;
  }
  if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
      face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
    return false;
  }
  // The glyph is copied out of the face's slot, which the next load overwrites. Once the copy
  // succeeds, every path must reach FT_Done_Glyph.
  FT_Glyph shape = nullptr;
  if (FT_Get_Glyph(face->glyph, &shape) != 0) return false;

  bool ok = true;
  if (dilatePx != 0) {
    // Emboldening widens the outline by the strength in total, half on each side.
    ok = FT_Outline_Embolden(&reinterpret_cast<FT_OutlineGlyph>(shape)->outline, To26Dot6(2 * dilatePx)) == 0;
  }
  if (ok && outlinePx > 0) {
    FT_Stroker stroker = nullptr;
    ok = FT_Stroker_New(library, &stroker) == 0;
    if (ok) {
      // The radius is in 1/64 px, so 2 px is 128. Taking only the outer border gives a filled
      // shape that covers the glyph as well as the band around it.
      FT_Stroker_Set(stroker, To26Dot6(outlinePx), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
      ok = FT_Glyph_StrokeBorder(&shape, stroker, /*inside=*/false, /*destroy=*/true) == 0;
      FT_Stroker_Done(stroker);
    }
  }
  // Success replaces shape with a bitmap glyph, which makes the cast below valid; after a failure
  // it is still an outline and is freed the same way.
  ok = ok && FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0;
  if (ok) {
    const FT_BitmapGlyph bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(shape);
    const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = bitmapGlyph->left;
    out.top = bitmapGlyph->top;
    out.coverage.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
      std::memcpy(out.coverage.data() + static_cast<std::size_t>(y) * out.width,
                  bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch, out.width);
    }
  }
  FT_Done_Glyph(shape);
  return ok;
}

}  // namespace glimmora
