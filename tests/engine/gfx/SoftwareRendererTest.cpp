/*
 * Paints small draw lists with the software renderer and checks the pixels against values worked
 * out by hand, geometry computed in the test, or a second way of painting the same thing. Most
 * tests go through Render, which gives a list a fresh target of its own size. The second way is
 * often AddQuadAsTriangles, which sends a rectangle down the triangle path so that the quad path
 * can be held to it. The opaque cover test instead draws one list in a single call and the same
 * shapes in two.
 */
#include "engine/gfx/SoftwareRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "tests/engine/gfx/GfxTestSupport.h"

namespace glimmora {
namespace {

using gfxtest::Difference;
using gfxtest::PixelAt;
using gfxtest::SolidImage;

const Rect kUnitUv{0, 0, 1, 1};
const Color kWhite{1, 1, 1, 1};
// Transparent black, so that any alpha found afterwards was painted by the list.
const Color kClear{0, 0, 0, 0};

// The quad AddQuad would make, but indexed (a, b, c), (c, d, a) so it takes the triangle path.
void AddQuadAsTriangles(DrawList& list, Rect r, Rect uv, Color color, TextureId texture) {
  // Corners run clockwise on screen from the top left, each with the matching corner of uv. A
  // negative uv width puts uv.Right() left of uv.x, which mirrors the picture as intended.
  const Vertex corners[4] = {{{r.x, r.y}, {uv.x, uv.y}, color},
                             {{r.Right(), r.y}, {uv.Right(), uv.y}, color},
                             {{r.Right(), r.Bottom()}, {uv.Right(), uv.Bottom()}, color},
                             {{r.x, r.Bottom()}, {uv.x, uv.Bottom()}, color}};
  // Both triangles share the diagonal from corner 0 to corner 2, so the fill rule must give each
  // pixel on it to one of them.
  const std::uint32_t indices[6] = {0, 1, 2, 2, 3, 0};
  list.AddTriangles(corners, indices, texture);
}

Image Render(const TextureStore& store, const DrawList& list, Color clear) {
  // The renderer lives for this call only, and the picture is returned by value so that it
  // outlasts it.
  SoftwareRenderer renderer(store, list.TargetWidth(), list.TargetHeight());
  renderer.Clear(clear);
  renderer.Draw(list);
  return renderer.Target();
}

// Reads b at a's coordinates, so b must be at least as large as a. A result of 0 means that no
// channel differs anywhere in a.
int MaxDifference(const Image& a, const Image& b) {
  int most = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) most = std::max(most, Difference(PixelAt(a, x, y), PixelAt(b, x, y)));
  }
  return most;
}

TEST(SoftwareRenderer, CoversExactlyThePixelsWhoseCentresAreInside) {
  struct Case {
    Rect rect;
    IntRect covered;
  };
  // A pixel is in when its centre is at or past the left and top edges and before the right and
  // bottom ones. In the second case x runs from 0.6 to 2.6, which holds the centres 1.5 and 2.5
  // but not 0.5, and y from 1.4 to 3.4 holds the same two: hence columns and rows 1 and 2.
  const Case cases[] = {
      {{0.5f, 0.5f, 2, 2}, {0, 0, 2, 2}},     // edges through pixel centres: left/top in, right/bottom out
      {{0.6f, 1.4f, 2, 2}, {1, 1, 2, 2}},
      {{1, 1, 0.4f, 3}, {1, 1, 0, 0}},        // too thin to reach a centre
      {{-3, -3, 5.5f, 4.5f}, {0, 0, 2, 1}},   // partly off the target
  };
  TextureStore store;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rect " << c.rect.x << "," << c.rect.y << " " << c.rect.width << "x"
                                    << c.rect.height);
    DrawList quad(6, 6), triangles(6, 6);
    quad.AddQuad(c.rect, kUnitUv, kWhite, kWhiteTexture);
    AddQuadAsTriangles(triangles, c.rect, kUnitUv, kWhite, kWhiteTexture);
    const Image fast = Render(store, quad, kClear);
    // No tolerance here: both paths must choose the same pixels, ties on an edge included.
    EXPECT_EQ(fast.pixels, Render(store, triangles, kClear).pixels);
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 6; ++x) {
        const bool inside = x >= c.covered.x && x < c.covered.Right() && y >= c.covered.y && y < c.covered.Bottom();
        // Alpha alone tells coverage, as the quad is opaque white on a transparent target.
        EXPECT_EQ(PixelAt(fast, x, y).a, inside ? 255 : 0) << x << "," << y;
      }
    }
  }
}

TEST(SoftwareRenderer, TrianglesSharingEdgesPaintEachPixelOnce) {
  // A translucent octagon fanned from its centre: a pixel painted twice would be brighter, a gap
  // would show the background. One fan has its centre and spokes exactly on pixel centres (where
  // the fill rule decides), the other lies off the grid.
  constexpr int kSize = 64;
  // Rim points are offsets from the centre and run clockwise on screen, which the sign of the
  // distance test below relies on.
  struct Fan {
    Vec2 centre;
    Vec2 rim[8];
  };
  const Fan onGrid{{32.5f, 30.5f}, {{20, 0}, {14, 14}, {0, 20}, {-14, 14}, {-20, 0}, {-14, -14}, {0, -20}, {14, -14}}};
  Fan offGrid{{31.3f, 29.7f}, {}};
  for (int i = 0; i < 8; ++i) {
    // Starting at 0.3 radians turns the spokes away from the axes and diagonals that the other fan
    // follows. With y pointing down, a growing angle runs clockwise as well.
    const float angle = 0.3f + static_cast<float>(i) * kPi / 4;
    offGrid.rim[i] = {25 * std::cos(angle), 25 * std::sin(angle)};
  }
  for (const Fan& fan : {onGrid, offGrid}) {
    SCOPED_TRACE(testing::Message() << "fan around " << fan.centre.x << "," << fan.centre.y);
    Vec2 rim[8];
    for (int i = 0; i < 8; ++i) rim[i] = fan.centre + fan.rim[i];
    DrawList list(kSize, kSize);
    const Color half{1, 1, 1, 0.5f};
    for (int i = 0; i < 8; ++i) {
      // The modulo closes the fan: the last triangle joins rim[7] back to rim[0].
      const Vertex triangle[3] = {{fan.centre, {}, half}, {rim[i], {}, half}, {rim[(i + 1) % 8], {}, half}};
      const std::uint32_t indices[3] = {0, 1, 2};
      list.AddTriangles(triangle, indices, kWhiteTexture);
    }
    TextureStore store;
    const Image image = Render(store, list, {0, 0, 0, 1});

    // Half white over black gives 128. A second coat would give about 191 and a gap 0, both far
    // outside the tolerance of 1.
    const Rgba8 background{0, 0, 0, 255}, once{128, 128, 128, 255};
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        // Distance of the pixel centre inside the rim (negative: outside).
        double inside = 1e9;
        for (int i = 0; i < 8; ++i) {
          const Vec2 a = rim[i], b = rim[(i + 1) % 8];
          const double ex = b.x - a.x, ey = b.y - a.y;
          // Positive on the inner side of the edge; dividing by the edge's length makes it a
          // distance in pixels. For the first edge of the grid fan, (20, 0) to (14, 14), the fan's
          // centre gives 280 / 15.2, about 18.4. The octagon is convex, so the smallest of the
          // eight distances says how deep inside the point is.
          const double cross = ex * (y + 0.5 - a.y) - ey * (x + 0.5 - a.x);
          inside = std::min(inside, cross / std::hypot(ex, ey));
        }
        const Rgba8 got = PixelAt(image, x, y);
        // Spokes get no exemption: a pixel centre lying exactly on one must still be painted once.
        // Only centres within 0.01 of the rim may go either way, as rounding can decide them.
        if (inside > 0.01) {
          ASSERT_LE(Difference(got, once), 1) << x << "," << y;
        } else if (inside < -0.01) {
          ASSERT_EQ(got, background) << x << "," << y;
        } else {
          ASSERT_TRUE(got == background || Difference(got, once) <= 1) << x << "," << y;
        }
      }
    }
  }
}

TEST(SoftwareRenderer, BlendsWithPremultipliedAlphaAndTint) {
  struct Case {
    const char* what;
    Color clear;
    Rgba8 texel;  // premultiplied
    Color tint;   // straight
    Rgba8 expected;
  };
  // The texel is multiplied by the tint made premultiplied, and what was there is kept by one
  // minus the resulting alpha. In the last case the texel becomes {0, 64, 0, 128}, and the blue
  // keeps 255 * (1 - 128 / 255) = 127.
  const Case cases[] = {
      {"half red over white", {1, 1, 1, 1}, {255, 255, 255, 255}, {1, 0, 0, 0.5f}, {255, 127, 127, 255}},
      {"half red over nothing", kClear, {255, 255, 255, 255}, {1, 0, 0, 0.5f}, {128, 0, 0, 128}},
      {"half green texel faded to a quarter", {0, 0, 0, 1}, {0, 128, 0, 128}, {1, 1, 1, 0.5f}, {0, 64, 0, 255}},
      {"half green texel darkened over blue", {0, 0, 1, 1}, {0, 128, 0, 128}, {0.5f, 0.5f, 0.5f, 1}, {0, 64, 127, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextureStore store;
    const TextureId texture = store.Add(SolidImage(2, 2, c.texel));
    DrawList list(4, 4);
    list.AddQuad({0, 0, 4, 4}, kUnitUv, c.tint, texture);
    // The texture is one flat colour, so filtering cannot change the result; the tolerance of 1 is
    // for rounding.
    EXPECT_LE(Difference(PixelAt(Render(store, list, c.clear), 1, 1), c.expected), 1);
  }
}

TEST(SoftwareRenderer, ScaledPictureShowsNoFringeAtTransparentEdges) {
  // Opaque red in the middle, transparent black around it; magnified 16× over white. Every
  // pixel must stay a mix of red and white: red at full strength, never darkened.
  Image picture(4, 4);
  const Image red = SolidImage(2, 2, {255, 0, 0, 255});
  // Eight bytes are two pixels, so this fills columns 1 and 2 of rows 1 and 2.
  for (int y = 0; y < 2; ++y) std::copy_n(red.Pixel(0, y), 8, picture.Pixel(1, 1 + y));
  TextureStore store;
  const TextureId texture = store.Add(picture);
  DrawList list(64, 64);
  list.AddQuad({0, 0, 64, 64}, kUnitUv, kWhite, texture);
  const Image image = Render(store, list, {1, 1, 1, 1});
  gfxtest::WriteForInspection(image, "software_fringe");

  int blended = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const Rgba8 p = PixelAt(image, x, y);
      // Halfway across the edge, premultiplied filtering gives {128, 0, 0, 128}, and white adds
      // its 127 to bring red back to 255. Filtering straight colours would mix the red with black
      // first and end near 191.
      EXPECT_GE(p.r, 253) << x << "," << y;
      EXPECT_NEAR(p.g, p.b, 1) << x << "," << y;
      if (p.g > 10 && p.g < 245) ++blended;
    }
  }
  EXPECT_GT(blended, 100);  // the edge really is filtered, not cut
}

TEST(SoftwareRenderer, SamplesBilinearlyClampedToTheEdge) {
  // Black | white, stretched to 8 pixels: flat ends, a ramp between texel centres.
  Image picture = SolidImage(2, 1, {0, 0, 0, 255});
  std::fill_n(picture.Pixel(1, 0), 4, std::uint8_t{255});
  TextureStore store;
  const TextureId texture = store.Add(picture);
  DrawList quad(8, 1), triangles(8, 1);
  quad.AddQuad({0, 0, 8, 1}, kUnitUv, kWhite, texture);
  AddQuadAsTriangles(triangles, {0, 0, 8, 1}, kUnitUv, kWhite, texture);
  // Pixel x samples at (x + 0.5) / 4 - 0.5 in texels, counted from the centre of the first. Pixel
  // 2 gives 0.125, so 32, and pixel 4 gives 0.625, so 159. Pixel 1 gives -0.125 and pixel 6 gives
  // 1.125, which clamp to the black and the white end.
  const int expected[8] = {0, 0, 32, 96, 159, 223, 255, 255};
  for (const DrawList* list : {&quad, &triangles}) {
    const Image image = Render(store, *list, kClear);
    for (int x = 0; x < 8; ++x) EXPECT_NEAR(PixelAt(image, x, 0).r, expected[x], 1) << x;
  }
}

// Arbitrary premultiplied pixels.
Image Noise(int width, int height) {
  Image picture(width, height);
  for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
    // Ranges from 40 to 255, so no pixel is fully clear.
    const auto alpha = static_cast<std::uint8_t>(40 + i * 7 % 216);
    picture.pixels[i + 3] = alpha;
    // The remainder is 0 to 10, so the factor is at most 1 and no colour exceeds its alpha. For i
    // = 4 alpha is 68 and the colours are 27, 61 and 20.
    for (int c = 0; c < 3; ++c) picture.pixels[i + c] = static_cast<std::uint8_t>(alpha * ((i + c * 5) % 11) / 10);
  }
  return picture;
}

TEST(SoftwareRenderer, AlignedQuadPathPaintsWhatTrianglesWould) {
  struct Case {
    const char* what;
    int textureWidth, textureHeight;
    Rect rect, uv;
    int clearRows = 0;  // the texture's top rows made clear
  };
  // The uv rectangles try the clamping as well as the scaling. In the case entirely past an edge,
  // u runs from 1.2 to 1.7 and v from -1 to -0.5, so the whole quad takes the top right texel.
  const Case cases[] = {
      {"magnified, fractional", 5, 3, {3.3f, 2.7f, 41.9f, 23.2f}, {0.1f, 0.2f, 0.8f, 0.7f}},
      {"clear rows above the picture", 5, 6, {2, 1.5f, 40, 29}, kUnitUv, 4},
      {"mirrored both ways", 5, 3, {1.5f, 1.5f, 30, 20}, {0.9f, 0.9f, -0.8f, -0.7f}},
      {"reaching past the edges", 5, 3, {0, 0, 47, 31}, {-0.4f, -0.3f, 1.9f, 1.7f}},
      {"entirely past an edge", 5, 3, {2, 2, 9, 9}, {1.2f, -1.0f, 0.5f, 0.5f}},
      {"minified, odd width", 40, 30, {0.4f, 0.4f, 7, 5}, {0, 0, 1, 1}},
      {"one texel wide", 1, 4, {2, 2, 13, 20}, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextureStore store;
    Image picture = Noise(c.textureWidth, c.textureHeight);
    std::fill_n(picture.pixels.begin(), c.clearRows * c.textureWidth * 4, std::uint8_t{0});
    const TextureId texture = store.Add(std::move(picture));
    // The tint's alpha of 0.8 keeps the quad translucent, so the background takes part in the
    // comparison too.
    const Color tint{0.9f, 0.6f, 1, 0.8f};
    DrawList quad(48, 32), triangles(48, 32);
    quad.AddQuad(c.rect, c.uv, tint, texture);
    AddQuadAsTriangles(triangles, c.rect, c.uv, tint, texture);
    const Color background{0.2f, 0.3f, 0.4f, 1};
    const Image fast = Render(store, quad, background);
    EXPECT_LE(MaxDifference(fast, Render(store, triangles, background)), 1);
    // Two paths that both painted nothing would agree as well, so compare with an empty list.
    EXPECT_NE(fast.pixels, Render(store, DrawList(48, 32), background).pixels);  // it did paint
  }
}

// Noise with every alpha opaque.
Image OpaqueNoise(int width, int height) {
  Image picture = Noise(width, height);
  for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
    picture.pixels[i + 3] = 255;
    // At most 25 * (6 + 2) = 200, which fits a byte. The pattern repeats after 7 pixels while the
    // test's pictures are 6 wide, so neighbouring rows differ.
    for (int c = 0; c < 3; ++c) picture.pixels[i + c] = static_cast<std::uint8_t>(25 * (i / 4 % 7 + c));
  }
  return picture;
}

// A region painted from the last shape that hides all of it (skipping what lies beneath) must
// look exactly as painting every shape would: the same list painted in two parts, the shapes
// beneath first, is the reference.
TEST(SoftwareRenderer, PaintsWhatIsBeneathAnOpaqueCoverOnlyWhereItShows) {
  const IntRect region{3, 2, 10, 9};
  const Rect regionRect{3, 2, 10, 9};
  TextureStore store;
  const TextureId opaque = store.Add(OpaqueNoise(6, 5));
  Image holed = OpaqueNoise(6, 5);
  // Row 2, column 3 of a picture 6 wide: pixel 15, whose alpha is byte 63. Its colours are cleared
  // as well, so that the pixel stays premultiplied.
  holed.pixels[(2 * 6 + 3) * 4 + 3] = 0;  // one texel in the middle is clear
  for (int c = 0; c < 3; ++c) holed.pixels[(2 * 6 + 3) * 4 + c] = 0;
  const TextureId withHole = store.Add(std::move(holed));
  Image edged = SolidImage(4, 4, {80, 160, 48, 255});  // opaque but for its clear left column
  for (int y = 0; y < 4; ++y) std::memset(edged.Pixel(0, y), 0, 4);
  const TextureId clearEdge = store.Add(std::move(edged));
  const TextureId noise = store.Add(Noise(7, 3));

  struct Case {
    const char* what;
    TextureId texture;
    Rect rect, uv;
    Color tint;
    IntRect clip;  // of the cover
  };
  const IntRect whole{0, 0, 16, 14};
  // The first three covers hide the whole region, the other five leave something showing. With the
  // clear column, the region's first pixel samples at u = 0.2875, or 0.65 in texels counted from
  // the first centre, so about a third of it comes from the clear texel although uv starts beyond
  // that column. The cover one column short ends at 12.4, before the centre of column 12 at 12.5.
  const Case cases[] = {
      {"opaque picture over the region", opaque, {1.2f, 0.6f, 13, 11}, kUnitUv, kWhite, whole},
      {"opaque picture, tinted", opaque, regionRect, kUnitUv, {0.5f, 0.8f, 0.3f, 1}, whole},
      {"solid colour over the whole target", kWhiteTexture, {0, 0, 16, 14}, kUnitUv, {0.2f, 0.4f, 0.9f, 1}, whole},
      {"one clear texel in the picture", withHole, regionRect, kUnitUv, kWhite, whole},
      {"opaque part sampled up to a clear column beside it", clearEdge, regionRect, {0.25f, 0, 0.75f, 1}, kWhite, whole},
      {"tint not quite opaque", opaque, regionRect, kUnitUv, {1, 1, 1, 0.99f}, whole},
      {"one column short of the region", opaque, {3, 2, 9.4f, 9}, kUnitUv, kWhite, whole},
      {"its command clipped within the region", opaque, regionRect, kUnitUv, kWhite, {3, 2, 10, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Beneath: translucent noise over everything and a small piece in the cover's command.
    DrawList beneath(16, 14), rest(16, 14), all(16, 14);
    // The clip stays open in both lists: in the full list the cover has to join the same command
    // as the small piece.
    for (DrawList* list : {&beneath, &all}) {
      list->AddQuad({0, 0, 16, 14}, kUnitUv, kWhite, noise);
      list->PushClip(c.clip);
      list->AddQuad({4, 4, 3, 3}, kUnitUv, {1, 1, 1, 0.6f}, c.texture);
    }
    // The cover, then more in its command and a translucent piece above.
    rest.PushClip(c.clip);
    // The full list still has its clip from the loop above, and the other has just pushed its own,
    // so the single PopClip here balances both.
    for (DrawList* list : {&rest, &all}) {
      list->AddQuad(c.rect, c.uv, c.tint, c.texture);
      list->AddQuad({5, 6, 4, 2}, kUnitUv, {1, 1, 1, 0.7f}, c.texture);
      list->PopClip();
      list->AddQuad({2, 1, 6, 5}, kUnitUv, {0.6f, 0.6f, 0.6f, 0.6f}, noise);
    }
    beneath.PopClip();

    // With two calls the second list cannot cause anything in the first to be skipped, so this
    // renderer shows what painting every shape gives.
    SoftwareRenderer inTwoParts(store, 16, 14), atOnce(store, 16, 14);
    inTwoParts.Clear({0.1f, 0.7f, 0.2f, 1});
    inTwoParts.Draw(beneath, region);
    inTwoParts.Draw(rest, region);
    atOnce.Clear({0.1f, 0.7f, 0.2f, 1});
    atOnce.Draw(all, region);
    // Whole targets are compared, so a pixel painted wrongly outside the region would show too.
    EXPECT_EQ(atOnce.Target().pixels, inTwoParts.Target().pixels);
  }
}

TEST(SoftwareRenderer, ClipsEveryShapeToItsCommandsClip) {
  TextureStore store;
  DrawList list(16, 16);
  list.PushClip({3, 4, 6, 5});
  list.AddQuad({0, 0, 16, 16}, kUnitUv, {1, 0, 0, 1}, kWhiteTexture);
  // Its corners lie off the target and it covers the whole clip, so white must replace the red
  // throughout, and either shape leaking past the clip would show.
  const Vertex triangle[3] = {{{-5, -5}, {}, kWhite}, {{30, 2}, {}, kWhite}, {{2, 30}, {}, kWhite}};
  const std::uint32_t indices[3] = {0, 1, 2};
  list.AddTriangles(triangle, indices, kWhiteTexture);
  list.PopClip();
  const Image image = Render(store, list, kClear);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const bool inClip = x >= 3 && x < 9 && y >= 4 && y < 9;
      EXPECT_EQ(PixelAt(image, x, y), (inClip ? Rgba8{255, 255, 255, 255} : Rgba8{})) << x << "," << y;
    }
  }
}

TEST(SoftwareRenderer, InterpolatesVertexColours) {
  TextureStore store;
  DrawList list(64, 64);
  const Vertex triangle[3] = {{{0, 0}, {}, {1, 0, 0, 1}}, {{64, 0}, {}, {0, 1, 0, 1}}, {{0, 64}, {}, {0, 0, 1, 0}}};
  const std::uint32_t indices[3] = {0, 1, 2};
  list.AddTriangles(triangle, indices, kWhiteTexture);
  const Image image = Render(store, list, kClear);
  // Premultiplied tints mix: blue fades out with its alpha of 0.
  EXPECT_LE(Difference(PixelAt(image, 0, 0), {251, 2, 0, 253}), 2);
  EXPECT_LE(Difference(PixelAt(image, 62, 0), {4, 249, 0, 253}), 2);
  EXPECT_LE(Difference(PixelAt(image, 0, 62), {4, 2, 0, 6}), 2);
  // The centre (21.5, 21.5) weighs the second and third corners 0.336 each and the first 0.328,
  // giving red 84, green 86 and alpha 0.664 * 255 = 169. Mixing straight colours instead would
  // leave a blue of about 57.
  EXPECT_LE(Difference(PixelAt(image, 21, 21), {84, 86, 0, 169}), 2);
}

TEST(SoftwareRenderer, SkipsUnusableGeometryAndUnknownTextures) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    Vertex corner;  // replaces the first corner of a small triangle
    TextureId texture;
    bool paints;
  };
  TextureStore store;
  const TextureId red = store.Add(SolidImage(2, 2, {255, 0, 0, 255}));
  // The picture is solid red, so a clamped uv gives red whichever texel it lands on. Even with its
  // corner at -1e30 the triangle would cover the pixel checked below, so an empty result means
  // that it was skipped.
  const Case cases[] = {
      {"position not a number", {{nan, 0}, {0, 0}, kWhite}, kWhiteTexture, false},
      {"position absurdly far", {{-1e30f, 0}, {0, 0}, kWhite}, kWhiteTexture, false},
      {"uv not a number", {{0, 0}, {nan, 0}, kWhite}, red, false},
      {"uv far outside: clamped to the edge", {{0, 0}, {1e30f, -1e30f}, kWhite}, red, true},
      {"texture not in the store", {{0, 0}, {0, 0}, kWhite}, 77, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrawList list(8, 8);
    const Vertex triangle[3] = {c.corner, {{8, 0}, {1, 0}, kWhite}, {{0, 8}, {0, 1}, kWhite}};
    const std::uint32_t indices[3] = {0, 1, 2};
    list.AddTriangles(triangle, indices, c.texture);
    const Image image = Render(store, list, kClear);
    // The centre (1.5, 1.5) is well inside the triangle (0, 0), (8, 0), (0, 8); a skipped one
    // leaves the clear colour, all zeros.
    EXPECT_EQ(PixelAt(image, 1, 1), (c.paints ? Rgba8{255, 0, 0, 255} : Rgba8{}));
  }
}

}  // namespace
}  // namespace glimmora
