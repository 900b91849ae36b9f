/*
 * Holds the SDL backend to the software renderer by giving both the same draw lists and texture
 * store and comparing what they painted, pixel by pixel. The SDL side draws into a surface in
 * memory, which is declared before the SdlRenderer that uses it and so outlives it. Where shapes
 * are opaque with edges on whole pixels the bytes must be equal, while the mixed scene allows
 * small differences. The remaining tests follow a texture through change, removal and reuse of its
 * id, and a screen region through capture and PNG.
 */
#include "engine/gfx/SdlRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/gfx/ScreenCapture.h"
#include "engine/gfx/SoftwareRenderer.h"
#include "tests/engine/gfx/GfxTestSupport.h"

namespace glimmora {
namespace {

using gfxtest::Difference;
using gfxtest::PixelAt;
using gfxtest::SdlSurfaceTarget;
using gfxtest::SolidImage;

const Rect kUnitUv{0, 0, 1, 1};
const Color kWhite{1, 1, 1, 1};

// A soft orange disc: opaque in the middle, fading to fully transparent (black) at its rim.
Image SoftDisc(int size) {
  Image disc(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Distance of the pixel's centre from the disc's, in radii. For size 16, pixel (0, 0) lies
      // 7.5 off on both axes, so r is about 1.33 and its alpha clamps to 0.
      const float r = std::hypot(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f) / (size / 2.0f);
      // Fully opaque up to r = 2/3, then falling in a straight line to 0 at r = 1.
      const float alpha = std::clamp((1.0f - r) * 3.0f, 0.0f, 1.0f);
      const Rgba8 c = PremultipliedRgba8({1.0f, 0.55f, 0.1f, alpha});
      std::uint8_t* p = disc.Pixel(x, y);
      std::memcpy(p, &c, 4);
    }
  }
  return disc;
}

// Solid quads, a magnified picture with soft alpha edges, overlapping translucent quads, a
// rotated triangle and a clipped quad.
void BuildScene(DrawList& list, TextureId disc) {
  list.AddQuad({8, 8, 40, 30}, kUnitUv, {0.1f, 0.2f, 0.6f, 1}, kWhiteTexture);
  list.AddQuad({70, 10, 50, 20}, kUnitUv, {0.2f, 0.7f, 0.3f, 1}, kWhiteTexture);
  list.AddQuad({10, 44, 48, 48}, kUnitUv, kWhite, disc);
  // This quad and the next overlap in x 80 to 100, y 58 to 80, so the result there depends on the
  // order they are added in.
  list.AddQuad({60, 40, 40, 40}, kUnitUv, {0.9f, 0.1f, 0.1f, 0.5f}, kWhiteTexture);
  list.AddQuad({80, 58, 40, 30}, kUnitUv, {0.1f, 0.2f, 0.9f, 0.5f}, kWhiteTexture);
  const Color violet{0.5f, 0.2f, 0.7f, 0.8f};
  const Vertex triangle[3] = {{{70, 96}, {}, violet}, {{122, 84}, {}, violet}, {{98, 126}, {}, violet}};
  const std::uint32_t indices[3] = {0, 1, 2};
  list.AddTriangles(triangle, indices, kWhiteTexture);
  // The quad below spans the full width and y 94 to 128, so the clip alone decides what shows of
  // it: x 20 to 49, y 100 to 119.
  list.PushClip({20, 100, 30, 20});
  list.AddQuad({0, 94, 128, 34}, kUnitUv, {0.95f, 0.8f, 0.1f, 1}, kWhiteTexture);
  list.PopClip();
}

TEST(SdlRenderer, PaintsTheSameSceneAsTheSoftwareRenderer) {
  constexpr int kSize = 128;
  TextureStore store;
  const TextureId disc = store.Add(SoftDisc(16));
  DrawList list(kSize, kSize);
  BuildScene(list, disc);
  const Color background{0.95f, 0.92f, 0.85f, 1};

  SoftwareRenderer software(store, kSize, kSize);
  software.Clear(background);
  software.Draw(list);
  SdlSurfaceTarget surface(kSize, kSize);
  // The renderer pointer is null if the surface or its renderer could not be made, so stop before
  // it is used.
  ASSERT_TRUE(surface.Renderer()) << SDL_GetError();
  SdlRenderer sdl(surface.Renderer(), store);
  sdl.Clear(background);
  sdl.Draw(list);

  const Image ours = CaptureScreen(software), theirs = CaptureScreen(sdl);
  gfxtest::WriteForInspection(ours, "scene_software");
  gfxtest::WriteForInspection(theirs, "scene_sdl");
  ASSERT_EQ(theirs.width, kSize);
  ASSERT_EQ(theirs.height, kSize);

  // SDL's software renderer filters the soft edge with straight alpha and rasterises a little
  // differently, so some edge pixels may differ: at least 99% of pixels must be within 8/255,
  // none more than 32/255 off, and inside flat areas (all eight neighbours alike) within 8/255.
  int close = 0, worst = 0, worstFlat = 0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const int difference = Difference(PixelAt(ours, x, y), PixelAt(theirs, x, y));
      if (difference <= 8) ++close;
      worst = std::max(worst, difference);
      // Pixels on the border have no full ring of neighbours and do not count as flat, which also
      // keeps the reads below inside the image.
      bool flat = x > 0 && y > 0 && x < kSize - 1 && y < kSize - 1;
      for (int dy = -1; flat && dy <= 1; ++dy) {
        // Flatness is judged on the software picture alone, and both loops stop at the first
        // neighbour that differs by more than 2.
        for (int dx = -1; flat && dx <= 1; ++dx) flat = Difference(PixelAt(ours, x, y), PixelAt(ours, x + dx, y + dy)) <= 2;
      }
      if (flat) worstFlat = std::max(worstFlat, difference);
    }
  }
  // In whole numbers 16384 * 99 / 100 is 16220, so at most 164 pixels may be more than 8 off.
  EXPECT_GE(close, kSize * kSize * 99 / 100);
  EXPECT_LE(worst, 32);
  EXPECT_LE(worstFlat, 8);
}

TEST(SdlRenderer, BothRenderersClearOnlyTheRegionTheyAreGiven) {
  TextureStore store;
  SoftwareRenderer software(store, 12, 10);
  SdlSurfaceTarget surface(12, 10);
  ASSERT_TRUE(surface.Renderer()) << SDL_GetError();
  SdlRenderer sdl(surface.Renderer(), store);
  const Color red{1, 0, 0, 1}, halfBlue{0, 0, 1, 0.5f};
  for (Renderer* renderer : {static_cast<Renderer*>(&software), static_cast<Renderer*>(&sdl)}) {
    renderer->Clear(red);
    renderer->Clear(halfBlue, {3, 2, 5, 4});  // replaced, not blended over the red
    renderer->Clear(halfBlue, {10, 8, 9, 9});  // reaching off the target: only what is on it
    const Image image = CaptureScreen(*renderer);
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 12; ++x) {
        const bool cleared = (x >= 3 && x < 8 && y >= 2 && y < 6) || (x >= 10 && y >= 8);
        // Compared exactly: blending the half blue over the red would leave about half of the red
        // in place.
        EXPECT_EQ(PixelAt(image, x, y), PremultipliedRgba8(cleared ? halfBlue : red)) << x << "," << y;
      }
    }
  }
}

TEST(SdlRenderer, UploadsATextureAgainWhenItChangesAndDropsRemovedOnes) {
  TextureStore store;
  const TextureId texture = store.Add(SolidImage(4, 4, {255, 0, 0, 255}));
  SdlSurfaceTarget surface(8, 8);
  ASSERT_TRUE(surface.Renderer()) << SDL_GetError();
  SdlRenderer sdl(surface.Renderer(), store);
  DrawList list(8, 8);
  list.AddQuad({0, 0, 8, 8}, kUnitUv, kWhite, texture);
  // Draws the same list again after each change to the store, so the renderer has to notice the
  // change itself. Clearing to opaque black first makes a quad that was not painted read as black.
  const auto centreAfterDrawing = [&] {
    sdl.Clear({0, 0, 0, 1});
    sdl.Draw(list);
    return PixelAt(sdl.ReadTarget(), 4, 4);
  };
  EXPECT_EQ(centreAfterDrawing(), (Rgba8{255, 0, 0, 255}));

  *store.Edit(texture) = SolidImage(4, 4, {0, 0, 255, 255});
  EXPECT_EQ(centreAfterDrawing(), (Rgba8{0, 0, 255, 255}));

  // The list still names the removed id, and its quad must now paint nothing.
  store.Remove(texture);
  EXPECT_EQ(centreAfterDrawing(), (Rgba8{0, 0, 0, 255}));
  // The id has to be the old one, as the list carries it. A 4 × 4 texture kept from before would
  // show here as the wrong colour.
  ASSERT_EQ(store.Add(SolidImage(2, 3, {0, 255, 0, 255})), texture);  // same id, new size
  EXPECT_EQ(centreAfterDrawing(), (Rgba8{0, 255, 0, 255}));
}

TEST(ScreenCapture, CropsTheSameRegionFromEitherBackendAndEncodesIt) {
  LogCapture log;
  TextureStore store;
  DrawList list(16, 16);
  list.AddQuad({4, 4, 8, 8}, kUnitUv, {1, 0, 0, 1}, kWhiteTexture);
  SoftwareRenderer software(store, 16, 16);
  SdlSurfaceTarget surface(16, 16);
  ASSERT_TRUE(surface.Renderer()) << SDL_GetError();
  SdlRenderer sdl(surface.Renderer(), store);
  for (Renderer* renderer : {static_cast<Renderer*>(&software), static_cast<Renderer*>(&sdl)}) {
    renderer->Clear({0, 0, 1, 1});
    renderer->Draw(list);
  }
  const IntRect region{2, 2, 4, 20};  // runs off the bottom: clipped to 4 × 14
  const Image fromSoftware = CaptureScreen(software, region), fromSdl = CaptureScreen(sdl, region);
  ASSERT_EQ(fromSoftware.width, 4);
  ASSERT_EQ(fromSoftware.height, 14);
  // Equal bytes can be asked for because the quad is opaque and its edges lie on whole pixels.
  EXPECT_EQ(fromSdl.pixels, fromSoftware.pixels);
  EXPECT_EQ(PixelAt(fromSoftware, 0, 0), (Rgba8{0, 0, 255, 255}));
  // Pixel (3, 3) of the crop is (5, 5) on the target, inside the quad that starts at (4, 4), while
  // the crop's (0, 0) is (2, 2), still background.
  EXPECT_EQ(PixelAt(fromSoftware, 3, 3), (Rgba8{255, 0, 0, 255}));

  // The pixels are opaque, so going through the straight alpha of a PNG loses nothing.
  const std::optional<Image> decoded = DecodePng(CaptureScreenPng(sdl, region));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->pixels, fromSoftware.pixels);

  // A region partly off the target is no error, while the two captures below, wholly off it, must
  // bring the count to 2.
  EXPECT_EQ(log.CountErrors(), 0);
  EXPECT_TRUE(CaptureScreen(software, {20, 20, 4, 4}).Empty());
  EXPECT_TRUE(CaptureScreenPng(software, {20, 20, 4, 4}).empty());
  EXPECT_EQ(log.CountErrors(), 2);
}

}  // namespace
}  // namespace glimmora
