#include "engine/gfx/Image.h"

#include <gtest/gtest.h>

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

}  // namespace glimmora
