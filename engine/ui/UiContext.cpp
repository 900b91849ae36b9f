/*
 * Caches what UI drawing needs: sprites by path or name, and one texture for each glyph atlas
 * page. Both are filled on first request, and the sprite pointers and texture ids handed out stay
 * the same when the contents are updated.
 */
#include "engine/ui/UiContext.h"

#include "engine/assets/AssetLoader.h"
#include "engine/text/TextEngine.h"

namespace glimmora {
namespace {
UiContext* mainContext = nullptr;
}

UiContext& UiContext::Main() {
  if (mainContext) return *mainContext;
  // Made on the first call with no main context set; a later SetMain takes over from it.
  static UiContext fallback;
  return fallback;
}

void UiContext::SetMain(UiContext* context) { mainContext = context; }

const Sprite* UiContext::GetSprite(std::string_view assetPath) {
  if (auto it = sprites.find(assetPath); it != sprites.end()) return it->second.get();
  std::unique_ptr<Sprite> sprite;
  if (std::optional<AssetLoader::EncodedPicture> picture = AssetLoader::Main().LoadEncodedImage(assetPath)) {
    sprite = std::make_unique<Sprite>();
    sprite->width = static_cast<float>(picture->size.width);
    sprite->height = static_cast<float>(picture->size.height);
    sprite->texture = textures.AddEncoded(std::make_shared<const std::vector<std::uint8_t>>(std::move(picture->png)));
  }
  // A failed load is stored as null too, so the same path is not loaded again on each request.
  return sprites.emplace(std::string(assetPath), std::move(sprite)).first->second.get();
}

const Sprite* UiContext::AddSprite(std::string name, Sprite sprite) {
  auto& slot = sprites[std::move(name)];
  // Replaced in place: elements that already show the sprite keep a valid pointer to it.
  if (slot) {
    *slot = sprite;
  } else {
    slot = std::make_unique<Sprite>(sprite);
  }
  return slot.get();
}

TextureId UiContext::GlyphPage(int page) {
  const GlyphAtlas& atlas = text->Atlas();
  // Adds the pages before it as well, since an entry's index must equal its atlas page.
  while (static_cast<int>(glyphPages.size()) <= page) {
    const int index = static_cast<int>(glyphPages.size());
    glyphPages.push_back({textures.Add(atlas.Page(index)), atlas.PageVersion(index)});
  }
  PageTexture& entry = glyphPages[static_cast<std::size_t>(page)];
  // Copies the page again only when its version has moved on since the last copy.
  if (entry.version != atlas.PageVersion(page)) {
    if (Image* image = textures.Edit(entry.texture)) *image = atlas.Page(page);
    entry.version = atlas.PageVersion(page);
  }
  return entry.texture;
}

}  // namespace glimmora
