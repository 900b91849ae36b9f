#pragma once
// The glyph pictures of a colour bitmap font (an emoji font): its CBLC table indexes, per strike
// size, where each glyph's PNG lies in its CBDT table. Read here directly, so colour glyphs
// draw even where the font engine was built without a PNG decoder (the browser's).
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/gfx/Image.h"

namespace glimmora {

struct ColourGlyph {
  Image picture;  // at the strike's size, premultiplied RGBA
  int left = 0;   // from the pen to the picture's left edge
  int top = 0;    // from the baseline up to the picture's top edge
};

class ColourBitmaps {
 public:
  // The index of the strike of `ppem` pixels per em; empty when the tables have no such strike
  // or are damaged.
  static ColourBitmaps Read(std::span<const std::uint8_t> cblc, std::vector<std::uint8_t> cbdt, int ppem);

  // The glyph's picture; none when the strike has none or its data is unusable.
  std::optional<ColourGlyph> Load(std::uint32_t glyph) const;
  bool Empty() const { return entries.empty(); }

 private:
  struct Entry {
    std::uint32_t offset = 0;  // into the CBDT table
    std::uint32_t length = 0;
    std::uint16_t imageFormat = 0;
    int left = 0;  // from the index, for an image format without metrics of its own
    int top = 0;
  };
  std::unordered_map<std::uint32_t, Entry> entries;
  std::vector<std::uint8_t> data;  // the CBDT table
};

}  // namespace glimmora
