// Entries whose preview is missing or unreadable get it drawn again from their outfit (by the
// album's `drawPreview`, here a stand-in that paints one colour per outfit), at start and when a
// write failed earlier in the run, and the views that show them load the new picture.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/DiskFaults.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/PrefsStore.h"
#include "engine/io/SaveHealth.h"
#include "engine/ui/UiImage.h"
#include "game/album/AlbumManager.h"
#include "game/album/PicturePreview.h"
#include "tests/game/album/AlbumTest.h"

namespace glimmora {
namespace {

using albumtest::SolidImage;

using albumtest::kOutfitA;
using albumtest::kOutfitB;
using albumtest::kOutfitC;

// The stand-in's picture, at once.
Routine PaintAtOnce(Image drawn, Image& picture) {
  picture = std::move(drawn);
  co_return;
}

class PreviewRepair : public albumtest::AlbumTest {
 protected:
  ~PreviewRepair() override { SaveHealth::Reset(); }

  std::filesystem::path PreviewPath(int index) const { return data / AlbumManager::PreviewFileName(index); }
  Image PreviewPicture(int index) const {
    const auto bytes = ReadFile(PreviewPath(index));
    return bytes ? DecodePng(*bytes).value_or(Image{}) : Image{};
  }
  // What the stand-in draws for an outfit: a colour of its skin piece.
  static Image Drawn(const Outfit& outfit) {
    return SolidImage(3, 4, static_cast<std::uint8_t>(40 * outfit.front().idItem), 90, 10);
  }
  // The album starts with the stand-in as its painter; each picture asked for is noted with its
  // frame.
  void StartAlbum() {
    Album().drawPreview = [this](const DataItemAlbum& entry, Image& picture) {
      drawnFrames.push_back(tree->time.frameCount);
      drawn.push_back(entry.dataItems);
      return PaintAtOnce(Drawn(entry.dataItems), picture);
    };
  }
  const Image* Shown(const UiImage& view) const {
    const PicturePreview* preview = view.GetNode().GetComponent<PicturePreview>();
    return preview ? preview->Picture() : nullptr;
  }

  std::vector<Outfit> drawn;
  std::vector<std::int64_t> drawnFrames;
};

TEST_F(PreviewRepair, MissingAndUnreadablePreviewsAreDrawnAgainAtStartAndShown) {
  // An album an earlier build damaged: entry 0 lost its preview, entry 1's is not a picture,
  // entry 2 is deleted (nothing to draw), entry 3's picture is fine and stays as it is.
  DataAlbum album;
  album.dataItemsAlbum = {{kOutfitA, "A", true, 0}, {kOutfitB, "B", true, 180}, {}, {kOutfitC, "C", true, 0}};
  prefs->SetString(AlbumManager::KEY_SAVE_DATA_ALBUM, ToJson(album));
  const std::string junk = "half a picture";
  ASSERT_TRUE(WriteFileAtomic(PreviewPath(1), {reinterpret_cast<const std::uint8_t*>(junk.data()), junk.size()}));
  ASSERT_TRUE(WriteFileAtomic(PreviewPath(3), EncodePng(SolidImage(2, 2, 1, 2, 3))));
  const auto kept = ReadFile(PreviewPath(3));
  Restart();
  LogCapture log;
  StartAlbum();
  // Nothing shows entry 0: the start finds it. The tile of entry 1 finds its damage.
  UiImage& tile1 = tree->CreateNode("tile1").AddComponent<UiImage>();
  Album().LoadImage(tile1, 1);
  Settle();

  EXPECT_EQ(PreviewPicture(0).pixels, Drawn(kOutfitA).pixels);
  EXPECT_EQ(PreviewPicture(1).pixels, Drawn(kOutfitB).pixels);
  EXPECT_FALSE(FileExists(PreviewPath(2)));
  EXPECT_EQ(ReadFile(PreviewPath(3)), kept);
  EXPECT_EQ(drawn.size(), 2u);
  EXPECT_EQ(std::set(drawnFrames.begin(), drawnFrames.end()).size(), drawnFrames.size()) << "two drawn in one frame";
  ASSERT_NE(Shown(tile1), nullptr);
  EXPECT_EQ(Shown(tile1)->pixels, Drawn(kOutfitB).pixels);
  EXPECT_TRUE(log.Contains("drew the missing preview of entry 0 again"));
  EXPECT_TRUE(log.Contains("drew the missing preview of entry 1 again"));

  // Mended for good: the next start draws nothing.
  Restart();
  StartAlbum();
  Settle();
  EXPECT_EQ(drawn.size(), 2u);
}

// A preview that could not be written (a full disk) is drawn again in the same run, once a write
// reaches the disk again, and not while writes keep failing.
TEST_F(PreviewRepair, APreviewWhoseWriteFailedIsDrawnAgainOnceWritesWork) {
  StartAlbum();
  UiImage& tile = tree->CreateNode("tile").AddComponent<UiImage>();
  LogCapture log;
  {
    ScopedDiskFaults full([](DiskStep step) { return step != DiskStep::Write; });
    Album().SaveNewItemAlbum(kOutfitA, SolidImage(4, 6, 255, 0, 0), 0);
    Settle();
    Album().LoadImage(tile, 0);
    Settle();
    EXPECT_FALSE(FileExists(PreviewPath(0)));
    EXPECT_TRUE(SaveHealth::Failing());
    const std::size_t triedWhileFull = drawn.size();
    Frames(30);
    EXPECT_EQ(drawn.size(), triedWhileFull) << "drawn again while writes still fail";
  }
  Frames(30);
  EXPECT_FALSE(FileExists(PreviewPath(0))) << "no write has reached the disk yet";

  prefs->SetInt("gems", 1);
  ASSERT_TRUE(prefs->Flush());
  Settle();
  EXPECT_EQ(PreviewPicture(0).pixels, Drawn(kOutfitA).pixels);
  ASSERT_NE(Shown(tile), nullptr);
  EXPECT_EQ(Shown(tile)->pixels, Drawn(kOutfitA).pixels);
  EXPECT_TRUE(log.Contains("drew the missing preview of entry 0 again"));
}

}  // namespace
}  // namespace glimmora
