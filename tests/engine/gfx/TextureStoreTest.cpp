#include "engine/gfx/TextureStore.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Async.h"
#include "engine/core/Log.h"
#include "engine/gfx/DrawList.h"
#include "tests/engine/gfx/GfxTestSupport.h"

namespace glimmora {
namespace {

TEST(TextureStore, KeepsWhiteAtZeroAndVersionsEveryChange) {
  LogCapture log;
  TextureStore store;
  const Image& white = store.Get(kWhiteTexture);
  ASSERT_EQ(white.width, 1);
  EXPECT_EQ(white.pixels, (std::vector<std::uint8_t>{255, 255, 255, 255}));

  const TextureId a = store.Add(Image(2, 2));
  const TextureId b = store.Add(Image(3, 1));
  EXPECT_NE(a, kWhiteTexture);
  EXPECT_NE(a, b);
  const std::uint64_t before = store.Version(a);
  Image* edited = store.Edit(a);
  ASSERT_TRUE(edited);
  edited->pixels[0] = 9;
  EXPECT_GT(store.Version(a), before);
  EXPECT_EQ(store.Get(a).pixels[0], 9);

  const std::uint64_t removedVersion = store.Version(b);
  store.Remove(b);
  EXPECT_FALSE(store.Contains(b));
  EXPECT_TRUE(store.Get(b).Empty());
  EXPECT_EQ(store.Version(b), 0u);
  const TextureId reused = store.Add(Image(1, 1));
  EXPECT_EQ(reused, b);
  EXPECT_GT(store.Version(reused), removedVersion);  // a backend holding the old upload sees the change

  EXPECT_EQ(log.CountErrors(), 0);
  store.Remove(kWhiteTexture);
  EXPECT_TRUE(store.Contains(kWhiteTexture));
  EXPECT_FALSE(store.Edit(99));
  EXPECT_TRUE(store.Get(99).Empty());
  EXPECT_EQ(log.CountErrors(), 2);
}

// A frame that draws `texture`, refreshed; `settled` also lets the decodes it started finish and
// come in, as the next frame would.
void DrawFrame(TextureStore& store, TextureId texture, bool settled = false) {
  DrawList list(4, 4);
  list.AddQuad({0, 0, 4, 4}, {0, 0, 1, 1}, {1, 1, 1, 1}, texture);
  store.Refresh(list);
  if (!settled) return;
  WaitForBackgroundJobs();
  store.Refresh(list);
}

void IdleFrames(TextureStore& store, std::uint64_t frames) {
  const DrawList nothing(4, 4);
  for (std::uint64_t i = 0; i < frames; ++i) store.Refresh(nothing);
}

// An encoded picture is only its bytes until a frame draws it; the decoded pixels come in by the
// next frame, go once no frame has drawn it for the idle span, and come back when it is drawn.
TEST(TextureStore, AnEncodedPictureIsDecodedWhileDrawnAndLetGoWhenIdle) {
  const Image picture = gfxtest::SolidImage(3, 2, {40, 80, 120, 255});
  TextureStore store;
  const TextureId id = store.AddEncoded(std::make_shared<const std::vector<std::uint8_t>>(EncodePng(picture)));
  EXPECT_TRUE(store.Contains(id));
  IdleFrames(store, 2 * TextureStore::kIdleRefreshes);
  EXPECT_TRUE(store.Get(id).Empty());

  DrawFrame(store, id);
  EXPECT_TRUE(store.Get(id).Empty()) << "drawn as nothing until decoded";
  const std::uint64_t before = store.Version(id);
  DrawFrame(store, id, true);
  EXPECT_EQ(store.Get(id).pixels, picture.pixels);
  EXPECT_GT(store.Version(id), before);  // backends upload it

  IdleFrames(store, TextureStore::kIdleRefreshes);
  EXPECT_FALSE(store.Get(id).Empty()) << "kept while recently drawn";
  IdleFrames(store, 1);
  EXPECT_TRUE(store.Get(id).Empty());
  DrawFrame(store, id, true);
  EXPECT_EQ(store.Get(id).pixels, picture.pixels);

  LogCapture log;
  EXPECT_FALSE(store.Edit(id)) << "its pixels come and go";
  store.Remove(id);
  EXPECT_FALSE(store.Contains(id));
  IdleFrames(store, 1);
}

// Bytes that pass the header check but do not decode give one error line and are not tried again.
TEST(TextureStore, AnEncodedPictureThatDoesNotDecodeIsReportedOnce) {
  std::vector<std::uint8_t> png = EncodePng(gfxtest::SolidImage(8, 8, {1, 2, 3, 255}));
  // The compressed image data overwritten; the chunks and the header stay whole.
  const auto data = std::search(png.begin(), png.end(), std::begin("IDAT"), std::end("IDAT") - 1) + 4;
  std::fill(data, data + 8, std::uint8_t{0xFF});
  ASSERT_TRUE(PngSize(png));
  TextureStore store;
  const TextureId id = store.AddEncoded(std::make_shared<const std::vector<std::uint8_t>>(png));
  LogCapture log;
  const std::size_t jobs = BackgroundJobsQueued();
  for (int frame = 0; frame < 3; ++frame) DrawFrame(store, id, true);
  EXPECT_TRUE(store.Get(id).Empty());
  EXPECT_EQ(BackgroundJobsQueued() - jobs, 1u);
  EXPECT_EQ(log.CountErrors(), 1);
}

}  // namespace
}  // namespace glimmora
