#include "engine/gfx/Image.h"

#include <algorithm>
#include <cstring>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace glimmora {

Image Image::Crop(int x, int y, int w, int h) const {
  const int x0 = std::clamp(x, 0, width), y0 = std::clamp(y, 0, height);
  const int x1 = std::clamp(x + w, 0, width), y1 = std::clamp(y + h, 0, height);
  if (x1 <= x0 || y1 <= y0) return {};
  Image out(x1 - x0, y1 - y0);
  for (int row = 0; row < out.height; ++row) {
    std::memcpy(out.Pixel(0, row), Pixel(x0, y0 + row), static_cast<std::size_t>(out.width) * 4);
  }
  return out;
}

std::optional<Image> DecodePng(std::span<const std::uint8_t> bytes) {
  int w = 0, h = 0, channels = 0;
  stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (!data) return std::nullopt;
  Image image(w, h);
  const std::size_t count = static_cast<std::size_t>(w) * h;
  for (std::size_t i = 0; i < count; ++i) {
    const stbi_uc* src = data + i * 4;
    std::uint8_t* dst = image.pixels.data() + i * 4;
    const unsigned a = src[3];
    dst[0] = static_cast<std::uint8_t>((src[0] * a + 127) / 255);
    dst[1] = static_cast<std::uint8_t>((src[1] * a + 127) / 255);
    dst[2] = static_cast<std::uint8_t>((src[2] * a + 127) / 255);
    dst[3] = static_cast<std::uint8_t>(a);
  }
  stbi_image_free(data);
  return image;
}

std::vector<std::uint8_t> StraightAlphaPixels(const Image& image) {
  std::vector<std::uint8_t> straight(image.pixels.size());
  for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
    const unsigned a = image.pixels[i + 3];
    for (int c = 0; c < 3; ++c) {
      straight[i + c] = a == 0 ? 0 : static_cast<std::uint8_t>(std::min(255u, (image.pixels[i + c] * 255u + a / 2) / a));
    }
    straight[i + 3] = static_cast<std::uint8_t>(a);
  }
  return straight;
}

std::vector<std::uint8_t> EncodePng(const Image& image) {
  std::vector<std::uint8_t> out;
  if (image.Empty()) return out;
  const std::vector<std::uint8_t> straight = StraightAlphaPixels(image);
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
        const auto* begin = static_cast<const std::uint8_t*>(data);
        bytes->insert(bytes->end(), begin, begin + size);
      },
      &out, image.width, image.height, 4, straight.data(), image.width * 4);
  return out;
}

}  // namespace glimmora
