#include "engine/gfx/TextureStore.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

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

}  // namespace
}  // namespace glimmora
