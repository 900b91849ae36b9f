/*
 * Draws each requested glyph once and packs it into square pages. Get() answers from its map or
 * rasterises through the Font into a shared scratch bitmap, has Reserve() find room and copies the
 * pixels in. New glyphs go only to the last page; earlier pages are not searched again.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace glimmora {

std::size_t GlyphAtlas::KeyHash::operator()(const GlyphKey& key) const {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a over the fields
  for (std::uint64_t v : {std::uint64_t(key.font), std::uint64_t(key.glyph), std::uint64_t(key.size26),
                          std::uint64_t(key.outline26), std::uint64_t(key.dilate26)}) {
    h = (h ^ v) * 1099511628211ull;
  }
  return static_cast<std::size_t>(h);
}

GlyphAtlas::GlyphAtlas(FontLibrary& fonts, int pageSize, int padding)
    : fonts(fonts), pageSize(pageSize), padding(padding) {}

const AtlasGlyph& GlyphAtlas::Get(const GlyphKey& key) {
  auto found = glyphs.find(key);
  if (found != glyphs.end()) return found->second;

  AtlasGlyph placed;
  Font& font = fonts.GetFont(key.font);
  const bool rendered = font.Available() &&
                        font.Rasterize(key.glyph, key.size26 / 64.0f, key.outline26 / 64.0f, key.dilate26 / 64.0f,
                                       scratch);
  // A glyph without pixels, such as a space, takes no room on a page. Its default entry is still
  // stored, so it is not rendered again.
  if (rendered && scratch.width > 0 && scratch.height > 0) {
    int page = 0, x = 0, y = 0;
    if (Reserve(scratch.width + 2 * padding, scratch.height + 2 * padding, page, x, y)) {
      placed = AtlasGlyph{page,         x + padding,  y + padding, scratch.width, scratch.height,
                          scratch.left, scratch.top, scratch.colour};
      Image& image = pages[page].image;
      for (int row = 0; row < scratch.height; ++row) {
        for (int column = 0; column < scratch.width; ++column) {
          const std::size_t at = static_cast<std::size_t>(row) * scratch.width + column;
          std::uint8_t* pixel = image.Pixel(placed.x + column, placed.y + row);
          if (scratch.colour) {
            std::copy_n(scratch.coverage.data() + at * 4, 4, pixel);
          } else {
            // Coverage goes into all four channels, which makes white premultiplied by alpha, the
            // same form as the colour glyphs.
            pixel[0] = pixel[1] = pixel[2] = pixel[3] = scratch.coverage[at];
          }
        }
      }
      ++pages[page].version;
    } else {
      Log::Error("text: a glyph of " + std::to_string(scratch.width) + "x" + std::to_string(scratch.height) +
                 " px does not fit an atlas page of " + std::to_string(pageSize) + " px");
    }
  }
  return glyphs.emplace(key, placed).first->second;
}

// Packs in shelves, left to right and then downwards. On a 100 px page, 40x20 and 40x30 land at x
// 0 and 40; a 30 px wide glyph would end at 110, so it opens a shelf at y 30, below the tallest. A
// rectangle larger than a page is refused before anything changes.
bool GlyphAtlas::Reserve(int width, int height, int& page, int& x, int& y) {
  if (width > pageSize || height > pageSize) return false;
  if (!pages.empty()) {
    AtlasPage& last = pages.back();
    if (last.shelfX + width > pageSize) {  // this shelf is full: start the next one below
      last.shelfY += last.shelfHeight;
      last.shelfX = 0;
      last.shelfHeight = 0;
    }
    if (last.shelfY + height <= pageSize) {
      page = static_cast<int>(pages.size()) - 1;
      x = last.shelfX;
      y = last.shelfY;
      last.shelfX += width;
      last.shelfHeight = std::max(last.shelfHeight, height);
      return true;
    }
  }
  pages.push_back(AtlasPage{Image(pageSize, pageSize), 0, width, 0, height});
  page = static_cast<int>(pages.size()) - 1;
  x = 0;
  y = 0;
  return true;
}

}  // namespace glimmora
