#include "engine/gfx/PngEncoder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/Image.h"

namespace glimmora {
namespace {

// A picture whose rows suit different filters: gradients across and down, noise, flat runs;
// premultiplied, so each colour byte is at most its alpha.
Image Pattern(int width, int height, bool opaque) {
  Image image(width, height);
  unsigned noise = 12345;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      noise = noise * 1103515245u + 12345u;
      const int alpha = opaque ? 255 : (x * 7 + y * 3) % 256;
      const int values[3] = {(x * 5) % 256, (y * 9) % 256, y % 2 == 0 ? static_cast<int>(noise >> 24) : 40};
      std::uint8_t* pixel = image.Pixel(x, y);
      for (int c = 0; c < 3; ++c) pixel[c] = static_cast<std::uint8_t>(values[c] * alpha / 255);
      pixel[3] = static_cast<std::uint8_t>(alpha);
    }
  }
  return image;
}

std::vector<std::uint8_t> EncodeInBands(const Image& image, int rows) {
  PngEncoder encoder(image);
  int unfinished = 0;
  while (!encoder.Step(rows)) ++unfinished;
  EXPECT_EQ(unfinished, (image.height - 1) / rows) << "each step encodes one band; the last one ends the file";
  return encoder.TakePng();
}

// What decoding and encoding again keeps: a premultiplied pixel goes through straight alpha in
// the file, so only the pixels that survive that exactly compare equal to the source.
Image RoundTripped(const Image& image) {
  std::optional<Image> back = DecodePng(EncodePng(image));
  return back ? *back : Image{};
}

TEST(PngEncoder, DecodesToThePictureForAnyShapeAndBand) {
  struct Case {
    int width, height;
    bool opaque;
  };
  for (const Case& shape : {Case{1, 1, true}, Case{1, 1, false}, Case{7, 5, true}, Case{33, 70, false},
                            Case{301, 97, true}, Case{2, 400, false}}) {
    const Image image = Pattern(shape.width, shape.height, shape.opaque);
    const Image expected = RoundTripped(image);
    ASSERT_EQ(expected.width, shape.width);
    if (shape.opaque) {
      EXPECT_EQ(expected.pixels, image.pixels) << shape.width << "x" << shape.height;
    }
    for (const int rows : {1, 3, 32, 1000}) {
      const std::optional<Image> decoded = DecodePng(EncodeInBands(image, rows));
      ASSERT_TRUE(decoded) << shape.width << "x" << shape.height << " in bands of " << rows;
      EXPECT_EQ(decoded->height, shape.height);
      EXPECT_EQ(decoded->pixels, expected.pixels) << shape.width << "x" << shape.height << " in bands of " << rows;
    }
  }
}

// A picture whose deflated data passes one IDAT chunk: the file holds several, each with its
// own length and CRC, and a decoder that checks CRCs (stb does not) would find a wrong one.
TEST(PngEncoder, LongDataSpansSeveralChunksWithRightCrcs) {
  const Image noise = Pattern(600, 300, true);
  const std::vector<std::uint8_t> png = EncodePng(noise);
  ASSERT_GT(png.size(), 8u);
  int imageChunks = 0;
  std::vector<std::string> types;
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t length = (std::uint32_t{png[at]} << 24) | (png[at + 1] << 16) | (png[at + 2] << 8) | png[at + 3];
    ASSERT_LE(at + 12 + length, png.size());
    const std::string type(png.begin() + static_cast<std::ptrdiff_t>(at + 4), png.begin() + static_cast<std::ptrdiff_t>(at + 8));
    types.push_back(type);
    if (type == "IDAT") ++imageChunks;
    const std::uint8_t* crcAt = png.data() + at + 8 + length;
    const std::uint32_t stored = (std::uint32_t{crcAt[0]} << 24) | (crcAt[1] << 16) | (crcAt[2] << 8) | crcAt[3];
    EXPECT_EQ(stored, crc32(0, png.data() + at + 4, length + 4)) << type << " chunk at " << at;
    at += 12 + length;
  }
  EXPECT_EQ(types.front(), "IHDR");
  EXPECT_EQ(types.back(), "IEND");
  EXPECT_GE(imageChunks, 2);
}

TEST(PngEncoder, EmptyPictureGivesNoFile) {
  PngEncoder encoder{Image{}};
  EXPECT_TRUE(encoder.Step());
  EXPECT_TRUE(encoder.TakePng().empty());
}

}  // namespace
}  // namespace glimmora
