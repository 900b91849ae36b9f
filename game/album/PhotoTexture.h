#pragma once
// A picture made while the game runs (a screen capture, a decoded album preview) as a texture of
// the UI, freed when this object goes. Neither copied nor moved: image views point at its
// sprite, so it stays where it was made (hold it in a unique_ptr).
#include "engine/gfx/Image.h"
#include "engine/gfx/TextureStore.h"
#include "engine/ui/Sprite.h"

namespace glimmora {

class PhotoTexture {
 public:
  // Adds `picture` to the textures of the main UI context.
  explicit PhotoTexture(Image picture);
  ~PhotoTexture();
  PhotoTexture(const PhotoTexture&) = delete;
  PhotoTexture& operator=(const PhotoTexture&) = delete;

  TextureId Texture() const { return sprite.texture; }
  // The whole texture at its own size in pixels, for a UiImage.
  const Sprite& GetSprite() const { return sprite; }
  const Image& Picture() const { return textures.Get(sprite.texture); }

 private:
  TextureStore& textures;  // the store it was added to, which outlives the screens
  Sprite sprite;
};

}  // namespace glimmora
