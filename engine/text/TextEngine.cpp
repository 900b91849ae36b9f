/*
 * A layout request goes to the cache first; on a miss the text is shaped, laid out against the
 * atlas and stored for next time.
 */
#include "engine/text/TextEngine.h"

#include "engine/assets/AssetPackages.h"

namespace glimmora {

TextEngine::TextEngine(FontManifest manifest, TextEngineOptions options)
    : fonts(std::move(manifest)),
      shaper(fonts),
      atlas(fonts, options.atlasPageSize, options.atlasPadding),
      cache(options.cachedLayouts) {}

std::uint64_t TextEngine::FontsVersion() const { return AssetPackages::Main().Arrivals(); }

std::shared_ptr<const TextLayout> TextEngine::Layout(std::string_view text, const TextStyle& style, Vec2 box) {
  // This check must precede the lookup, or a layout made with fewer fonts could be returned.
  // Layouts already handed out survive through their shared pointers.
  if (const std::uint64_t fontsNow = FontsVersion(); fontsNow != cacheFonts) {
    cache.Clear();
    cacheFonts = fontsNow;
  }
  if (auto cached = cache.Find(text, style, box)) return cached;
  auto layout = std::make_shared<const TextLayout>(BuildTextLayout(shaper.Shape(text, style), style, box, atlas));
  cache.Insert(text, style, box, layout);
  return layout;
}

}  // namespace glimmora
