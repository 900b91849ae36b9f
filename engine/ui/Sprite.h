#pragma once
// A picture to draw: a region of a texture (a whole PNG, or one picture of an atlas page), its
// size in pixels, and nine-slice borders (left, top, right, bottom pixels that do not stretch).
#include "engine/gfx/Rect.h"
#include "engine/gfx/TextureStore.h"

namespace glimmora {

struct SpriteBorder {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

struct Sprite {
  TextureId texture = kWhiteTexture;
  Rect uv{0, 0, 1, 1};
  float width = 1;  // pixels
  float height = 1;
  SpriteBorder border;
};

}  // namespace glimmora
