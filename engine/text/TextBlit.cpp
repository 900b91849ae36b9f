/*
 * Each quad is clipped to the target, and every pixel left looks up one atlas texel, tints it and
 * blends it over what is there. The layout must have been built with this atlas, since its quads
 * refer to pages by index.
 */
#include "engine/text/TextBlit.h"

#include <algorithm>
#include <cmath>

namespace glimmora {

void BlitText(Image& target, const TextLayout& layout, const GlyphAtlas& atlas, Vec2 origin) {
  const float pageSize = static_cast<float>(atlas.PageSize());
  for (const GlyphQuad& quad : layout.quads) {
    const Image& page = atlas.Page(quad.page);
    const Color color = quad.colour ? Color{1, 1, 1, quad.color.a} : quad.color;  // emoji keep their colours
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    // Colour is multiplied by alpha to match the premultiplied page: (1, 0.5, 0, 0.5) becomes
    // (0.5, 0.25, 0, 0.5).
    const float tint[4] = {std::clamp(color.r, 0.0f, 1.0f) * alpha, std::clamp(color.g, 0.0f, 1.0f) * alpha,
                           std::clamp(color.b, 0.0f, 1.0f) * alpha, alpha};
    const int x0 = static_cast<int>(std::floor(origin.x + quad.min.x));
    const int y0 = static_cast<int>(std::floor(origin.y + quad.min.y));
    const int x1 = static_cast<int>(std::floor(origin.x + quad.max.x));
    const int y1 = static_cast<int>(std::floor(origin.y + quad.max.y));
    const float width = quad.max.x - quad.min.x, height = quad.max.y - quad.min.y;
    for (int y = std::max(y0, 0); y < std::min(y1, target.height); ++y) {
      // Sampling is at the pixel's centre, measured from the unclipped y0, so a quad cut off by
      // the target's edge keeps its mapping.
      const float v = quad.uvMin.y + (quad.uvMax.y - quad.uvMin.y) * ((y - y0 + 0.5f) / height);
      const int texelY = std::clamp(static_cast<int>(v * pageSize), 0, page.height - 1);
      for (int x = std::max(x0, 0); x < std::min(x1, target.width); ++x) {
        const float u = quad.uvMin.x + (quad.uvMax.x - quad.uvMin.x) * ((x - x0 + 0.5f) / width);
        const int texelX = std::clamp(static_cast<int>(u * pageSize), 0, page.width - 1);
        const std::uint8_t* texel = page.Pixel(texelX, texelY);
        std::uint8_t* pixel = target.Pixel(x, y);
        const float sourceAlpha = texel[3] / 255.0f * tint[3];
        for (int c = 0; c < 4; ++c) {
          // On the 0 to 255 scale: texel 255 with tint 0.5 over pixel 100 gives 127.5 + 50, stored
          // as 178.
          const float source = texel[c] * tint[c];
          pixel[c] = static_cast<std::uint8_t>(std::min(255L, std::lround(source + pixel[c] * (1.0f - sourceAlpha))));
        }
      }
    }
  }
}

}  // namespace glimmora
