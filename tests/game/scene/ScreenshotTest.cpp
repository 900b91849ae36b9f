// Renders the screens as a player sees them, on the software renderer with the game's fonts,
// and writes them as PNG files into the folder GLIMMORA_TEST_OUT names (when it is set), so a
// person can look at them.
#include <string>

#include "engine/gfx/Image.h"
#include "engine/gfx/SoftwareRenderer.h"
#include "engine/localization/Localization.h"
#include "engine/text/FontManifest.h"
#include "engine/text/TextEngine.h"
#include "engine/ui/UiContext.h"
#include "game/home/NoInternetPanel.h"
#include "game/home/RatePanel.h"
#include "game/home/SaveFailureNotice.h"
#include "tests/game/scene/ScreensTest.h"
#include "tests/testkit/ShootScreen.h"

namespace glimmora {
namespace {

class Screenshots : public testkit::ScreensTest {
 protected:
  Screenshots() { UiContext::Main().text = &text; }
  ~Screenshots() override { UiContext::Main().text = nullptr; }

  void Shoot(const std::string& name) { testkit::ShootScreen(renderer, ui.drawList, "screens_" + name); }

  TextEngine text{FontManifest::FromAssets(assets).value_or(FontManifest{})};
  SoftwareRenderer renderer{UiContext::Main().textures, 540, 960};
};

TEST_F(Screenshots, LoadingTransitionHomeAndPopups) {
  Seconds(1.3);
  Shoot("loading");
  FinishLoading();
  Shoot("home");

  Ui().ActiveTransitonPanel(nullptr);
  Seconds(0.25);
  Shoot("transition");
  Seconds(2);

  Ui().SetNoti("No ads available!");
  Seconds(0.4);
  Shoot("notice");
  Seconds(1);

  Ui().ActiveRatePanel(true);
  Seconds(0.6);
  Shoot("rating");
  Ui().RatePanel()->OnExit();
  Seconds(0.6);

  NoInternetPanel::SHOW_POPUP_NO_INTERNET(true);
  SetNetworkReachableOverride(false);
  Seconds(3.1);
  Shoot("offline");
  EXPECT_EQ(log.CountErrors(), 0) << (log.Errors().empty() ? "" : log.Errors().front());
}

// The save notices, where a long translation is most likely to overflow the notice or to need
// shaping: English, Arabic and Thai.
TEST_F(Screenshots, SaveNotices) {
  FinishLoading();
  for (const char* language : {"English", "Arabic", "Thai"}) {
    Localization::Main().SetLanguage(language);
    for (const char* key : {SaveFailureNotice::kCannotSave, SaveFailureNotice::kSaveFailed}) {
      Ui().SetNoti(Localization::Main().Get(key));
      Seconds(0.4);
      Shoot(std::string("save_notice_") + language + (key == SaveFailureNotice::kCannotSave ? "_cannot" : "_failed"));
      Seconds(1.5);
    }
  }
  Localization::Main().SetLanguage("English");
  EXPECT_EQ(log.CountErrors(), 0) << (log.Errors().empty() ? "" : log.Errors().front());
}

}  // namespace
}  // namespace glimmora
