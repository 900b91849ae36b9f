// Renders a house video as the player sees it, on the software renderer with the game's fonts,
// and writes the frames as PNG files into the folder GLIMMORA_TEST_OUT names (when it is set).
#include <string>

#include "engine/gfx/Image.h"
#include "engine/gfx/SoftwareRenderer.h"
#include "engine/text/FontManifest.h"
#include "engine/text/TextEngine.h"
#include "engine/ui/UiContext.h"
#include "tests/testkit/ShootScreen.h"
#include "tests/game/services/RewardedVideoTest.h"

namespace glimmora {
namespace {

class HouseVideoScreenshots : public testkit::RewardedVideoTest {
 protected:
  HouseVideoScreenshots() { UiContext::Main().text = &text; }
  ~HouseVideoScreenshots() override { UiContext::Main().text = nullptr; }

  void Shoot(const std::string& name) { testkit::ShootScreen(renderer, ui.drawList, "house_video_" + name); }

  TextEngine text{FontManifest::FromAssets(assets).value_or(FontManifest{})};
  SoftwareRenderer renderer{UiContext::Main().textures, 540, 960};
};

TEST_F(HouseVideoScreenshots, OpeningLoopAndEndCard) {
  StartWithVideo();
  Ads().ShowVideo(nullptr, RewardFor::BuyItem);
  driver.Seconds(0.7);
  Shoot("opening");
  driver.Seconds(2.3);
  Shoot("loop");
  WatchToTheEnd();
  Shoot("end");
  EXPECT_EQ(log.CountErrors(), 0) << (log.Errors().empty() ? "" : log.Errors().front());
}

}  // namespace
}  // namespace glimmora
