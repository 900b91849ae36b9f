/*
 * Pixel work on RGBA images: finding the drawn area, splitting a layer into ink and a tintable
 * mask, and shrinking by block averages. The split takes colours as premultiplied by alpha.
 */
#include "tools/art/PictureSplit.h"

#include <algorithm>
#include <cmath>

namespace glimmora {
namespace {

std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

}  // namespace

IntRect OpaqueBounds(const Image& image) {
  int left = image.width, top = image.height, right = -1, bottom = -1;
  for (int y = 0; y < image.height; ++y) {
    const std::uint8_t* row = image.Pixel(0, y);
    for (int x = 0; x < image.width; ++x) {
      if (row[x * 4 + 3] == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      // Rows are visited downwards, so the latest hit is the lowest.
      bottom = y;
    }
  }
  if (right < 0) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

TintSplit SplitByTint(const Image& onWhite, const Image& onBlack) {
  TintSplit split{Image(onWhite.width, onWhite.height), Image(onWhite.width, onWhite.height)};
  const std::size_t count = static_cast<std::size_t>(onWhite.width) * onWhite.height;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* white = onWhite.pixels.data() + i * 4;
    const std::uint8_t* black = onBlack.pixels.data() + i * 4;
    const float alpha = std::max(white[3], black[3]) / 255.0f;
    if (alpha <= 0) continue;
    float tint[3], fixed[3], tintMax = 0;
    for (int c = 0; c < 3; ++c) {
      fixed[c] = black[c] / 255.0f;
      tint[c] = std::max(0, white[c] - black[c]) / 255.0f;
      tintMax = std::max(tintMax, tint[c]);
    }
    tintMax = std::min(tintMax, alpha);
    const float inkAlpha = alpha - tintMax;
    std::uint8_t* ink = split.ink.pixels.data() + i * 4;
    for (int c = 0; c < 3; ++c) ink[c] = ToByte(std::min(fixed[c], inkAlpha));
    ink[3] = ToByte(inkAlpha);
    const float through = 1 - inkAlpha;  // how much of the mask the ink lets show
    // Nearly opaque ink hides the mask, and dividing by `through` could mean dividing by zero.
    if (through <= 1.0f / 255) continue;
    std::uint8_t* colour = split.colour.pixels.data() + i * 4;
    const float colourAlpha = tintMax / through;
    for (int c = 0; c < 3; ++c) colour[c] = ToByte(std::min(tint[c] / through, colourAlpha));
    colour[3] = ToByte(colourAlpha);
  }
  return split;
}

Image Shrink(const Image& image, int factor) {
  // Rounds up, so 5 pixels at factor 2 become 3.
  Image out((image.width + factor - 1) / factor, (image.height + factor - 1) / factor);
  const int area = factor * factor;
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      int sum[4] = {0, 0, 0, 0};
      for (int dy = 0; dy < factor; ++dy) {
        for (int dx = 0; dx < factor; ++dx) {
          const int fromX = x * factor + dx, fromY = y * factor + dy;
          // Pixels past the edge count as transparent, because the sum is still divided by the
          // full area.
          if (fromX >= image.width || fromY >= image.height) continue;
          const std::uint8_t* pixel = image.Pixel(fromX, fromY);
          for (int c = 0; c < 4; ++c) sum[c] += pixel[c];
        }
      }
      std::uint8_t* to = out.Pixel(x, y);
      // Half the area is added to round to nearest: 510 over 4 pixels gives 128.
      for (int c = 0; c < 4; ++c) to[c] = static_cast<std::uint8_t>((sum[c] + area / 2) / area);
    }
  }
  return out;
}

}  // namespace glimmora
