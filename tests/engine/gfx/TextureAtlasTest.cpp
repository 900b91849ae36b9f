/*
 * Checks atlas packing by drawing through it. Solid pictures are packed into pages held by a
 * texture store, each picture's region is looked up by name, and the region's texture and uv go
 * into a draw list or are read straight off the stored page. The resulting pixels are compared
 * with the source pictures. The store is declared before the atlas in each test and so outlives
 * it, which matters because the atlas takes its pages out of the store when it is destroyed.
 */
#include "engine/gfx/TextureAtlas.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/gfx/SoftwareRenderer.h"
#include "tests/engine/gfx/GfxTestSupport.h"

namespace glimmora {
namespace {

using gfxtest::PixelAt;
using gfxtest::SolidImage;

const Color kWhite{1, 1, 1, 1};

// Picture i: a distinct opaque colour, with a size that varies from 6 to 30 pixels.
std::vector<AtlasPicture> ManyPictures(int count) {
  std::vector<AtlasPicture> pictures;
  for (int i = 0; i < count; ++i) {
    // Blue is i itself, so the colours are distinct only for counts up to 256; from there all
    // three channels repeat.
    const Rgba8 colour{static_cast<std::uint8_t>(i * 37 % 256), static_cast<std::uint8_t>(i * 91 % 256),
                       static_cast<std::uint8_t>(i), 255};
    // Picture 47 is 10 by 17 pixels: 47 * 7 % 25 = 4 and 47 * 13 % 25 = 11, each added to 6.
    pictures.push_back({"icon_" + std::to_string(i), SolidImage(6 + i * 7 % 25, 6 + i * 13 % 25, colour)});
  }
  return pictures;
}

TEST(TextureAtlas, PicturesDrawnThroughOnePageMakeOneCommandAndShowTheirOwnPixels) {
  TextureStore store;
  const std::vector<AtlasPicture> pictures = ManyPictures(200);
  const TextureAtlas atlas(store, pictures, {.pageSize = 512});
  ASSERT_EQ(atlas.Pages().size(), 1u);

  // Each picture at 1:1 in its own 32×32 cell, then each magnified 3× (where a bleeding
  // neighbour would show at the edges).
  DrawList actual(32 * 20, 32 * 10), magnified(100, 100);
  SoftwareRenderer renderer(store, actual.TargetWidth(), actual.TargetHeight());
  for (int i = 0; i < 200; ++i) {
    const AtlasRegion* region = atlas.Find(pictures[i].name);
    ASSERT_TRUE(region);
    // Picture 47 goes to column 7, row 2, so its quad starts at (224, 64).
    actual.AddQuad({float(i % 20 * 32), float(i / 20 * 32), float(region->width), float(region->height)}, region->uv,
                   kWhite, region->texture);
  }
  // Every region lies on the single page, so the texture never changes between quads and they can
  // share a command.
  EXPECT_EQ(actual.Commands().size(), 1u);
  renderer.Draw(actual);
  for (int i = 0; i < 200; ++i) {
    const Image& picture = pictures[i].image;
    const Image drawn = renderer.Target().Crop(i % 20 * 32, i / 20 * 32, picture.width, picture.height);
    ASSERT_EQ(drawn.pixels, picture.pixels) << pictures[i].name;
  }

  SoftwareRenderer small(store, 100, 100);
  for (int i = 0; i < 200; i += 7) {
    const AtlasRegion* region = atlas.Find(pictures[i].name);
    magnified.Clear();
    magnified.AddQuad({0.3f, 0.6f, region->width * 3.0f, region->height * 3.0f}, region->uv, kWhite, region->texture);
    small.Clear({0, 0, 0, 0});
    small.Draw(magnified);
    const Rgba8 expected = PixelAt(pictures[i].image, 0, 0);
    // The quad starts at (0.3, 0.6), so pixels 1 to 3 * size - 1 lie wholly inside it and must
    // have the exact colour. The largest picture, 30 pixels, ends at 90.6 and still fits the
    // 100-pixel target.
    for (int y = 1; y < region->height * 3; ++y) {
      for (int x = 1; x < region->width * 3; ++x) ASSERT_EQ(PixelAt(small.Target(), x, y), expected) << pictures[i].name;
    }
  }
}

TEST(TextureAtlas, SpreadsOverPagesAndGivesBigPicturesTheirOwn) {
  LogCapture log;
  TextureStore store;
  std::vector<AtlasPicture> pictures = ManyPictures(60);
  pictures.push_back({"banner", SolidImage(300, 20, {9, 9, 9, 255})});
  pictures.push_back({"icon_3", SolidImage(4, 4, {1, 2, 3, 255})});  // name taken
  pictures.push_back({"nothing", Image()});
  std::vector<TextureId> pages;
  {
    const TextureAtlas atlas(store, pictures, {.pageSize = 128, .padding = 1});
    pages = atlas.Pages();
    // The banner takes one page, so the icons must fill at least two.
    EXPECT_GE(pages.size(), 3u);
    for (TextureId page : pages) {
      const Image& image = store.Get(page);
      EXPECT_TRUE((image.width <= 128 && image.height <= 128) || (image.width == 302 && image.height == 22));
    }
    const AtlasRegion* banner = atlas.Find("banner");
    ASSERT_TRUE(banner);
    EXPECT_EQ(store.Get(banner->texture).width, 302);
    EXPECT_EQ(banner->width, 300);
    // One pixel of padding on each side makes the 300-pixel banner's page 302 wide, and the region
    // starts just after the left padding.
    EXPECT_FLOAT_EQ(banner->uv.x, 1.0f / 302);

    const AtlasRegion* first = atlas.Find("icon_3");  // the first picture of that name is kept
    const Image& page = store.Get(first->texture);
    // The uv origin scaled by the page size gives the region's top-left pixel. Its colour tells
    // the two apart: the first icon_3 is (111, 17, 3), the later one (1, 2, 3).
    EXPECT_EQ(PixelAt(page, int(first->uv.x * page.width), int(first->uv.y * page.height)),
              PixelAt(pictures[3].image, 0, 0));
    EXPECT_FALSE(atlas.Find("nothing"));
    EXPECT_FALSE(atlas.Find("icon_999"));
    EXPECT_EQ(log.CountErrors(), 2);
    for (int i = 0; i < 60; ++i) ASSERT_TRUE(atlas.Find(pictures[i].name)) << i;
  }
  for (TextureId page : pages) EXPECT_FALSE(store.Contains(page));  // the pages left with the atlas
}

}  // namespace
}  // namespace glimmora
