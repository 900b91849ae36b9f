/*
 * Starts the game while a background package is still on its way and checks that the loading bar,
 * the avatar and the switch to the home screen wait for it. The test plays the downloader: it
 * reports a share, then the arrival, and looks at the screens after each step.
 */
#include "engine/assets/AssetPackages.h"
#include "engine/skeleton/SkeletonView.h"
#include "game/avatar/CharacterHome.h"
#include "tests/game/scene/ScreensTest.h"

namespace glimmora {
namespace {

// The browser's start: the character art and the item records are still downloading when the
// screens are built.
struct StreamingFiles {
  StreamingFiles() {
    AssetPackages::Main().AddPackage("assets", AssetPackages::Delivery::Background,
                                     {GLIMMORA_TEST_BAKED_DIR "/character/skeleton.json",
                                      GLIMMORA_TEST_CONTENT_DIR "/SO_DATA/DataItem/hair/hair_1.json"});
  }
  ~StreamingFiles() { AssetPackages::Main().Clear(); }
};

// The order of the bases matters: StreamingFiles is constructed first, so the package is pending
// before ScreensTest builds the tree, and destroyed last, after the tree is gone.
class StreamedStart : public StreamingFiles, public testkit::ScreensTest {};

TEST_F(StreamedStart, TheLoadingBarFollowsTheDownloadAndHomeWaitsForTheRestWithItsAvatarDressed) {
  const SkeletonView* avatar = tree->Root().FindComponentInChildren<CharacterHome>(true)->skeletonView;
  EXPECT_EQ(avatar->Data(), nullptr) << "the art is not read before it is there";
  const RectTransform& line = *At("LoadingPanel/bar/mask/imageLine").GetComponent<RectTransform>();
  const float start = line.anchoredPosition.x;
  // Without a pending package 3 s are enough to finish loading, so 5 s show that time alone does
  // not end it.
  Seconds(5);
  EXPECT_TRUE(At("LoadingPanel").Visible());
  EXPECT_FALSE(LoadingPanel::loadingDone);
  AssetPackages::Main().SetDownloadedShare(0.5f);
  driver.Frames(1);
  // The line travels its own width over a full load, so a share of 0.5 puts it half a width from
  // its start.
  EXPECT_NEAR(line.anchoredPosition.x, start + line.Size().x / 2, 1e-3);

  AssetPackages::Main().MarkArrived("assets");
  EXPECT_NE(avatar->Data(), nullptr) << "dressed when its art arrives";
  Seconds(1);
  EXPECT_FALSE(LoadingPanel::loadingDone) << "the rest of the bar takes its share of the time";
  Seconds(1);
  EXPECT_TRUE(LoadingPanel::loadingDone);
  EXPECT_TRUE(At("HomePanel").Visible());
  EXPECT_EQ(log.CountErrors(), 0) << (log.Errors().empty() ? "" : log.Errors().front());
}

}  // namespace
}  // namespace glimmora
