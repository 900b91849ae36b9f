#pragma once
// One font face of the manifest: the FreeType face, opened on first use, with a HarfBuzz font
// for shaping and a separate FreeType size for rasterising, so neither disturbs the other.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/ColourBitmaps.h"
#include "engine/text/FontManifest.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct FT_SizeRec_;
struct hb_font_t;

namespace glimmora {

// Vertical metrics in em (multiply by the pixel size).
struct FontMetrics {
  float ascender = 0.8f;   // above the baseline
  float descender = 0.2f;  // below the baseline, positive
  float lineHeight = 1.2f; // baseline to baseline
};

// A rendered glyph, placed relative to the pen on the baseline: 8-bit coverage rows, or for a
// colour glyph (an emoji) premultiplied RGBA rows.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;  // from the pen to the bitmap's left edge
  int top = 0;   // from the baseline up to the bitmap's top edge
  bool colour = false;
  std::vector<std::uint8_t> coverage;  // width * height bytes, or width * height * 4 when colour
};

class Font {
 public:
  Font(FT_LibraryRec_* library, FontFaceInfo info, std::vector<std::filesystem::path> folders);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const FontFaceInfo& Info() const { return info; }

  // Opens the face on the first call. False, after one error line, when the file is missing or
  // unreadable; callers then fall back to the next face of their chain.
  bool Available();
  // Whether the face's file has not arrived yet (the browser fetches some fonts late);
  // Available() tries again once a package has arrived.
  bool Waiting() const { return waiting; }
  // Asks for the file of a waiting face (a text needs it); nothing otherwise.
  void RequestFile() const;
  // Whether the face was meant for this script (ISO 15924 tag) and language.
  bool Serves(std::string_view scriptTag, std::string_view language) const;
  // Only for an available font.
  bool HasGlyph(char32_t codePoint) const;
  FontMetrics Metrics() const { return metrics; }

  // HarfBuzz font for shaping; its positions divided by ShapingScale() are in em.
  hb_font_t* ShapingFont();
  float ShapingScale() const { return shapingScale; }

  // Renders a glyph at sizePx with grayscale antialiasing. The face is grown by dilatePx on each
  // side (negative thins it); with outlinePx > 0 the result is the outline shape instead: the
  // grown face plus a band of outlinePx all around. False when the glyph cannot be rendered.
  // A face of colour bitmaps only (an emoji font) gives its picture scaled to sizePx, and no
  // outline.
  bool Rasterize(std::uint32_t glyph, float sizePx, float outlinePx, float dilatePx, GlyphBitmap& out);

 private:
  bool Open();
  // A face of fixed bitmap sizes: its largest strike serves every size.
  bool OpenBitmapSizes();
  bool RasterizeColour(std::uint32_t glyph, float sizePx, GlyphBitmap& out);
  // A colour glyph's picture at the strike's size.
  std::optional<ColourGlyph> StrikePicture(std::uint32_t glyph);

  FT_LibraryRec_* library;
  FontFaceInfo info;
  std::vector<std::filesystem::path> folders;
  bool opened = false;
  bool triedOpen = false;
  bool waiting = false;
  std::uint64_t triedAtArrivals = 0;  // AssetPackages::Arrivals() when last tried
  std::filesystem::path pendingFile;  // where a waiting face's file will be
  FT_FaceRec_* face = nullptr;
  FT_SizeRec_* shapingSize = nullptr;  // one pixel per font unit: precise, size-free positions
  FT_SizeRec_* rasterSize = nullptr;
  long rasterSize26 = 0;  // the raster size last set, in 1/64 px
  float strikePx = 0;     // a bitmap-only face: the pixel size of its strike; 0 for outlines
  hb_font_t* hbFont = nullptr;
  std::optional<ColourBitmaps> colourBitmaps;  // read when the font engine cannot decode the pictures
  float shapingScale = 1;
  FontMetrics metrics;
};

}  // namespace glimmora
