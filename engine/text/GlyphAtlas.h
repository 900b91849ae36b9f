#pragma once
// Rendered glyphs packed into atlas pages. A page is a premultiplied Image: white coverage (in
// all four channels) that a vertex colour tints, and colour glyphs (emoji) in their own colours. Pages are added as they fill; each has a
// version that changes whenever pixels are added, so a renderer knows when to upload it again.
// Glyphs are never evicted: a placed glyph keeps its place for the atlas's lifetime.
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/gfx/Image.h"
#include "engine/text/FontLibrary.h"

namespace glimmora {

struct GlyphKey {
  int font = 0;
  std::uint32_t glyph = 0;
  int size26 = 0;     // pixel size, 1/64 px
  int outline26 = 0;  // outline band, 1/64 px; 0 for the face itself
  int dilate26 = 0;   // face growth, 1/64 px

  static GlyphKey Of(int font, std::uint32_t glyph, float sizePx, float outlinePx, float dilatePx) {
    auto fixed = [](float px) { return static_cast<int>(std::lround(px * 64.0f)); };
    return {font, glyph, fixed(sizePx), fixed(outlinePx), fixed(dilatePx)};
  }
  friend bool operator==(const GlyphKey&, const GlyphKey&) = default;
};

struct AtlasGlyph {
  int page = -1;  // -1: nothing to draw (a space, or a glyph that could not be rendered)
  int x = 0;      // pixels in the page
  int y = 0;
  int width = 0;
  int height = 0;
  int left = 0;  // bitmap placement from the pen on the baseline (top is upwards)
  int top = 0;
  bool colour = false;  // drawn in its own colours, not tinted
};

class GlyphAtlas {
 public:
  explicit GlyphAtlas(FontLibrary& fonts, int pageSize = 1024, int padding = 1);

  // The glyph's place in the atlas; rendered and packed on first use.
  const AtlasGlyph& Get(const GlyphKey& key);

  int PageSize() const { return pageSize; }
  int PageCount() const { return static_cast<int>(pages.size()); }
  const Image& Page(int index) const { return pages[index].image; }
  std::uint64_t PageVersion(int index) const { return pages[index].version; }

 private:
  struct KeyHash {
    std::size_t operator()(const GlyphKey& key) const;
  };
  struct AtlasPage {
    Image image;
    std::uint64_t version = 0;
    int shelfX = 0;  // the shelf being filled: glyphs go left to right, shelves top to bottom
    int shelfY = 0;
    int shelfHeight = 0;
  };
  // Finds room for a w×h cell, opening a new shelf or page when needed; false when it can
  // never fit a page.
  bool Reserve(int width, int height, int& page, int& x, int& y);

  FontLibrary& fonts;
  int pageSize;
  int padding;
  std::vector<AtlasPage> pages;
  std::unordered_map<GlyphKey, AtlasGlyph, KeyHash> glyphs;
  GlyphBitmap scratch;
};

}  // namespace glimmora
