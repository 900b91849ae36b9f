#pragma once
// The text system in one place: the fonts of the manifest, the shaper, the glyph atlas and the
// cache of finished layouts. UI text asks it for the layout of a string in a box.
#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/LayoutCache.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextShaper.h"

namespace glimmora {

struct TextEngineOptions {
  int atlasPageSize = 1024;
  int atlasPadding = 1;           // empty pixels around each glyph in the atlas
  std::size_t cachedLayouts = 256;
};

class TextEngine {
 public:
  explicit TextEngine(FontManifest manifest, TextEngineOptions options = {});

  // The layout of `text` in a box of box.x × box.y pixels (a side of 0 or less is unbounded).
  // The same text, style and box give the cached layout back without shaping again.
  std::shared_ptr<const TextLayout> Layout(std::string_view text, const TextStyle& style, Vec2 box);
  // Changes when a font file may have arrived (the browser fetches some after the start): a
  // layout made before may have left out characters that can be drawn now.
  std::uint64_t FontsVersion() const;

  FontLibrary& Fonts() { return fonts; }
  TextShaper& Shaper() { return shaper; }
  GlyphAtlas& Atlas() { return atlas; }
  const GlyphAtlas& Atlas() const { return atlas; }

 private:
  FontLibrary fonts;
  TextShaper shaper;
  GlyphAtlas atlas;
  LayoutCache cache;
  std::uint64_t cacheFonts = 0;  // the FontsVersion() the cached layouts were made with
};

}  // namespace glimmora
