#include "engine/gfx/TextureStore.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace glimmora {

TextureStore::TextureStore() {
  Image white(1, 1);
  std::fill(white.pixels.begin(), white.pixels.end(), std::uint8_t{255});
  Add(std::move(white));
}

TextureId TextureStore::Add(Image image) {
  TextureId id = IdLimit();
  if (!freeIds.empty()) {
    id = freeIds.back();
    freeIds.pop_back();
  } else {
    slots.emplace_back();
  }
  slots[id] = {std::move(image), ++lastVersion};
  return id;
}

Image* TextureStore::Edit(TextureId id) {
  if (!Contains(id)) {
    Log::Error("TextureStore: no texture " + std::to_string(id) + " to edit");
    return nullptr;
  }
  slots[id].version = ++lastVersion;
  return &slots[id].image;
}

void TextureStore::Remove(TextureId id) {
  if (id == kWhiteTexture || !Contains(id)) {
    Log::Error("TextureStore: cannot remove texture " + std::to_string(id));
    return;
  }
  slots[id] = {};
  freeIds.push_back(id);
}

const Image& TextureStore::Get(TextureId id) const {
  static const Image kNone;
  return Contains(id) ? slots[id].image : kNone;
}

}  // namespace glimmora
