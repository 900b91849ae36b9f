#include "engine/gfx/Image.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/gfx/PngEncoder.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>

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

namespace {

// Pictures wider or taller than this are refused before decoding: a small damaged or hostile
// file can claim a size whose pixels would take gigabytes. The game's largest is 1100 px.
constexpr int kMaxPictureSide = 8192;

std::uint32_t ReadBigEndian32(const std::uint8_t* at) {
  return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) | at[3];
}

// Walks the chunks of a PNG. False when a chunk claims more bytes than the file holds: the
// decoder would first reserve what it claims (up to 4 GB) for a file of a few bytes. When the
// file has empty IDAT chunks, `withoutEmpty` receives it without them: they hold no pixels, and
// the decoder copies an empty first one from a null buffer (undefined behaviour).
bool CheckChunks(std::span<const std::uint8_t> png, std::optional<std::vector<std::uint8_t>>& withoutEmpty) {
  constexpr std::size_t kSignature = 8, kChunkFrame = 12;  // length, type, (data), CRC
  if (png.size() < kSignature) return true;  // no PNG at all: the decoder refuses it
  std::size_t at = kSignature;
  constexpr std::size_t kChunkHeader = 8;  // length and type: the decoder reads on from these
  while (png.size() - at >= kChunkHeader) {
    const std::size_t length = ReadBigEndian32(png.data() + at);
    if (png.size() - at < kChunkFrame || length > png.size() - at - kChunkFrame) return false;
    const bool emptyImageData = length == 0 && std::memcmp(png.data() + at + 4, "IDAT", 4) == 0;
    const bool end = std::memcmp(png.data() + at + 4, "IEND", 4) == 0;  // the decoder reads no further
    const auto chunk = png.begin() + static_cast<std::ptrdiff_t>(at);
    if (emptyImageData && !withoutEmpty) withoutEmpty.emplace(png.begin(), chunk);
    if (withoutEmpty && !emptyImageData) withoutEmpty->insert(withoutEmpty->end(), chunk, chunk + static_cast<std::ptrdiff_t>(kChunkFrame + length));
    at += kChunkFrame + length;
    if (end) break;
  }
  if (withoutEmpty) withoutEmpty->insert(withoutEmpty->end(), png.begin() + static_cast<std::ptrdiff_t>(at), png.end());
  return true;
}

// The size a PNG's header gives, when it is one the decoder will take.
std::optional<PictureSize> HeaderSize(std::span<const std::uint8_t> bytes) {
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels) || w > kMaxPictureSide ||
      h > kMaxPictureSide) {
    return std::nullopt;
  }
  return PictureSize{w, h};
}

}  // namespace

std::optional<PictureSize> PngSize(std::span<const std::uint8_t> bytes) {
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return std::nullopt;
  std::optional<std::vector<std::uint8_t>> cleaned;
  if (!CheckChunks(bytes, cleaned)) return std::nullopt;
  return HeaderSize(cleaned ? std::span<const std::uint8_t>(*cleaned) : bytes);
}

std::optional<Image> DecodePng(std::span<const std::uint8_t> bytes) {
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return std::nullopt;
  std::optional<std::vector<std::uint8_t>> cleaned;
  if (!CheckChunks(bytes, cleaned)) return std::nullopt;
  if (cleaned) bytes = *cleaned;
  if (!HeaderSize(bytes)) return std::nullopt;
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

void StraightAlpha(const std::uint8_t* premultiplied, std::size_t count, std::uint8_t* straight) {
  for (std::size_t i = 0; i < count * 4; i += 4) {
    const unsigned a = premultiplied[i + 3];
    for (int c = 0; c < 3; ++c) {
      straight[i + c] = a == 0 ? 0 : static_cast<std::uint8_t>(std::min(255u, (premultiplied[i + c] * 255u + a / 2) / a));
    }
    straight[i + 3] = static_cast<std::uint8_t>(a);
  }
}

std::vector<std::uint8_t> StraightAlphaPixels(const Image& image) {
  std::vector<std::uint8_t> straight(image.pixels.size());
  StraightAlpha(image.pixels.data(), image.pixels.size() / 4, straight.data());
  return straight;
}

std::vector<std::uint8_t> EncodePng(const Image& image) {
  PngEncoder encoder(image);
  while (!encoder.Step(std::max(image.height, 1))) {
  }
  return encoder.TakePng();
}

}  // namespace glimmora
