/*
 * Ties a texture's life in the UI's store to this object.
 */
#include "game/album/PhotoTexture.h"

#include "engine/ui/UiContext.h"

namespace glimmora {

PhotoTexture::PhotoTexture(Image picture) : textures(UiContext::Main().textures) {
  // The size is read before the move below, which may leave `picture` empty.
  sprite.width = static_cast<float>(picture.width);
  sprite.height = static_cast<float>(picture.height);
  sprite.texture = textures.Add(std::move(picture));
}

PhotoTexture::~PhotoTexture() { textures.Remove(sprite.texture); }

}  // namespace glimmora
