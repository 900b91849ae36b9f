#pragma once
// Draws a layout's quads into an Image on the CPU, for headless runs and tests: nearest texel,
// premultiplied "over" blending, the quad colour tinting the atlas coverage.
#include "engine/core/Math.h"
#include "engine/gfx/Image.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace glimmora {

// Draws with the layout's box origin at `origin` (pixels of the target).
void BlitText(Image& target, const TextLayout& layout, const GlyphAtlas& atlas, Vec2 origin);

}  // namespace glimmora
