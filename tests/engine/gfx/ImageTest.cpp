#include "engine/gfx/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace glimmora {

TEST(Image, PngRoundTripKeepsPremultipliedPixelsAndCropClips) {
  Image image(3, 2);
  const std::uint8_t halfRed[4] = {128, 0, 0, 128};  // premultiplied: straight red at half alpha
  std::copy(halfRed, halfRed + 4, image.Pixel(1, 0));
  std::fill(image.Pixel(0, 1), image.Pixel(0, 1) + 4, 255);

  std::optional<Image> back = DecodePng(EncodePng(image));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 3);
  EXPECT_EQ(back->pixels, image.pixels);

  Image crop = image.Crop(1, -5, 10, 6);
  EXPECT_EQ(crop.width, 2);
  EXPECT_EQ(crop.height, 1);
  EXPECT_EQ(crop.Pixel(0, 0)[0], 128);
  EXPECT_TRUE(image.Crop(5, 5, 2, 2).Empty());
  EXPECT_FALSE(DecodePng(std::vector<std::uint8_t>{1, 2, 3}));
}

// Files a fuzz run found, and files that claim more pixels than any picture of the game.
TEST(Image, DamagedPngsDecodeSafelyOrAreRefused) {
  Image image(3, 2);
  std::fill(image.pixels.begin(), image.pixels.end(), 255);
  const std::vector<std::uint8_t> png = EncodePng(image);
  const auto firstData = std::search(png.begin(), png.end(), std::begin("IDAT"), std::end("IDAT") - 1) - 4;

  // An empty IDAT chunk ahead of the data holds no pixels (the decoder read it from a null buffer).
  std::vector<std::uint8_t> emptyChunk = png;
  const std::uint8_t empty[12] = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E};
  emptyChunk.insert(emptyChunk.begin() + (firstData - png.begin()), std::begin(empty), std::end(empty));
  const std::optional<Image> decoded = DecodePng(emptyChunk);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->pixels, image.pixels);

  // A header claiming 100000 x 100000 pixels (40 GB decoded) is refused before decoding.
  std::vector<std::uint8_t> huge = png;
  const std::uint8_t side[4] = {0x00, 0x01, 0x86, 0xA0};
  std::copy(std::begin(side), std::end(side), huge.begin() + 16);
  std::copy(std::begin(side), std::end(side), huge.begin() + 20);
  EXPECT_FALSE(DecodePng(huge));

  // An IDAT chunk claiming 2 GB in a file of a few hundred bytes is refused before the decoder
  // reserves what it claims.
  std::vector<std::uint8_t> overlong = png;
  const std::uint8_t claimed[4] = {0x80, 0x00, 0x00, 0x00};
  std::copy(std::begin(claimed), std::end(claimed), overlong.begin() + (firstData - png.begin()));
  EXPECT_FALSE(DecodePng(overlong));
  // The same claim in a chunk header cut off at the end of the file.
  std::vector<std::uint8_t> cutOff = png;
  const std::uint8_t header[8] = {0x80, 0x00, 0x00, 0x00, 'I', 'D', 'A', 'T'};
  cutOff.insert(cutOff.end() - 12, std::begin(header), std::end(header));  // before IEND
  EXPECT_FALSE(DecodePng(cutOff));
  // Past the end chunk nothing is read: bytes there change nothing.
  std::vector<std::uint8_t> trailing = png;
  trailing.insert(trailing.end(), std::begin(header), std::end(header));
  EXPECT_TRUE(DecodePng(trailing));
}

}  // namespace glimmora
