// The booth draws a missing album preview as the save screen photographs the avatar: a picture
// of the photo frame's size showing the entry's outfit, written as the entry's preview and shown
// by the views that asked for it. Nothing of the booth is ever on the screen.
#include <set>
#include <string>

#include "engine/io/Files.h"
#include "engine/ui/UiImage.h"
#include "game/album/AlbumManager.h"
#include "game/album/PicturePreview.h"
#include "game/editor/PreviewBooth.h"
#include "tests/game/editor/EditorScreensTest.h"
#include "tests/testkit/WriteForInspection.h"

namespace glimmora {
namespace {

class PreviewBoothTest : public testkit::EditorScreensTest {
 protected:
  PreviewBoothTest() { FinishLoading(); }

  Image PreviewPicture(int index) const {
    const auto bytes = ReadFile(data / AlbumManager::PreviewFileName(index));
    return bytes ? DecodePng(*bytes).value_or(Image{}) : Image{};
  }
  static std::size_t Colours(const Image& picture) {
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
      colours.insert(picture.pixels[i] | picture.pixels[i + 1] << 8 | picture.pixels[i + 2] << 16);
    }
    return colours.size();
  }
};

TEST_F(PreviewBoothTest, AMissingPreviewIsDrawnFromTheOutfitAsTheSaveScreenFramesIt) {
  CreateAvatarWithHair(2);
  driver.Settle();
  const Image photographed = PreviewPicture(0);  // the save screen's camera: one plain colour here
  ASSERT_FALSE(photographed.Empty());
  ASSERT_TRUE(RemoveFile(data / AlbumManager::PreviewFileName(0)));
  const std::size_t drawnNodes = tree->NodeCount();

  UiImage& tile = tree->CreateNode("tile").AddComponent<UiImage>();
  AlbumManager::Instance()->LoadImage(tile, 0);
  driver.Settle();
  const Image redrawn = PreviewPicture(0);
  testkit::WriteForInspection(redrawn, "preview_redrawn");
  EXPECT_EQ(redrawn.width, photographed.width);
  EXPECT_EQ(redrawn.height, photographed.height);
  EXPECT_GT(Colours(redrawn), 100u) << "the avatar is not in the picture";
  const PicturePreview* shown = tile.GetNode().GetComponent<PicturePreview>();
  ASSERT_NE(shown, nullptr);
  ASSERT_NE(shown->Picture(), nullptr);
  EXPECT_EQ(shown->Picture()->pixels, redrawn.pixels);
  EXPECT_TRUE(log.Contains("drew the missing preview of entry 0 again"));
  // The booth lives in a tree of its own: the game's tree gained only the tile.
  EXPECT_EQ(tree->NodeCount(), drawnNodes + 1);

  // Another outfit, turned, is another picture.
  DataItemAlbum other = AlbumManager::Instance()->dataAlbum.dataItemsAlbum[0];
  for (DataItemCharacter& piece : other.dataItems) {
    if (piece.typeItem == TypeItem::hair) piece.idItem = 5;
  }
  other.rotate = 180;
  PreviewBooth& booth = *tree->FindComponent<PreviewBooth>();
  Image turned;
  // A band of rows at a time: the 502 rows of a 540×960 screen's photo, half now and half in
  // the next frame.
  booth.StartRoutine(booth.Draw(other, turned));
  EXPECT_TRUE(turned.Empty());
  driver.Frames(1);
  testkit::WriteForInspection(turned, "preview_redrawn_turned");
  EXPECT_EQ(turned.width, redrawn.width);
  EXPECT_NE(turned.pixels, redrawn.pixels);
}

}  // namespace
}  // namespace glimmora
