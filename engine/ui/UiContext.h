#pragma once
// What UI elements draw with: the textures, the sprites loaded by asset path, and the text
// system with its glyph pages. The app owns one and installs it as the main context.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/TextureStore.h"
#include "engine/ui/Sprite.h"

namespace glimmora {

class TextEngine;

class UiContext {
 public:
  TextureStore textures;
  TextEngine* text = nullptr;  // none: texts draw nothing (tests of layout only)

  // The sprite of the PNG at an asset path ("item_icon/hair/hair_4"), loaded once and kept
  // encoded (its pixels are decoded while frames draw it, see TextureStore); none when the
  // asset is missing or not a PNG.
  const Sprite* GetSprite(std::string_view assetPath);
  // Registers a sprite under a name (atlas pictures, pictures made in code); a sprite already
  // registered under it is overwritten in place, so pointers to it stay valid.
  const Sprite* AddSprite(std::string name, Sprite sprite);
  // The texture that shows glyph page `page`, refreshed when the page changed.
  TextureId GlyphPage(int page);

  static UiContext& Main();
  static void SetMain(UiContext* context);

 private:
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites;  // none cached as null
  struct PageTexture {
    TextureId texture;
    std::uint64_t version;
  };
  std::vector<PageTexture> glyphPages;
};

}  // namespace glimmora
