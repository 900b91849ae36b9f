#pragma once
// A picture in memory: 8-bit RGBA, premultiplied alpha, rows top to bottom. Premultiplied
// pixels blend without dark fringes on transparent edges; PNG files hold straight alpha, so the
// codec converts on the way in and out.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace glimmora {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes, premultiplied RGBA

  Image() = default;
  Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}

  bool Empty() const { return width <= 0 || height <= 0; }
  std::uint8_t* Pixel(int x, int y) { return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
  const std::uint8_t* Pixel(int x, int y) const {
    return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
  }

  // The region [x, x+w) × [y, y+h), clipped to the picture; empty when nothing is left.
  Image Crop(int x, int y, int w, int h) const;
};

struct PictureSize {
  int width = 0;
  int height = 0;
};

// The size of the picture in PNG bytes, read from its header without decoding the pixels; none
// when the bytes are not a PNG the decoder takes.
std::optional<PictureSize> PngSize(std::span<const std::uint8_t> bytes);
// PNG bytes → premultiplied image; none when the bytes are not a readable PNG.
std::optional<Image> DecodePng(std::span<const std::uint8_t> bytes);
// The pixels with straight alpha, as PNG files and some renderers want them (a fully
// transparent pixel becomes 0, 0, 0, 0).
std::vector<std::uint8_t> StraightAlphaPixels(const Image& image);
// The same for `count` pixels from `premultiplied` into `straight`.
void StraightAlpha(const std::uint8_t* premultiplied, std::size_t count, std::uint8_t* straight);
// Premultiplied image → PNG bytes (straight alpha, as PNG expects), in one go; PngEncoder.h
// spreads the same encode over steps.
std::vector<std::uint8_t> EncodePng(const Image& image);

}  // namespace glimmora
