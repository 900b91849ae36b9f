// The reward screens as a player sees them, written as PNG files into GLIMMORA_TEST_OUT (when
// set): the chest with its three rewards, the multiplier bar, the key-chest screen and the
// showcase.
#include <string>

#include "engine/gfx/SoftwareRenderer.h"
#include "engine/text/FontManifest.h"
#include "engine/text/TextEngine.h"
#include "engine/ui/UiContext.h"
#include "game/story/BoxKey.h"
#include "tests/game/story/ChestScreensTest.h"
#include "tests/testkit/ShootScreen.h"

namespace glimmora {
namespace {

class ChestScreenshots : public testkit::ChestScreensTest {
 protected:
  ChestScreenshots() { UiContext::Main().text = &text; }
  ~ChestScreenshots() override { UiContext::Main().text = nullptr; }

  void Shoot(const std::string& name) { testkit::ShootScreen(renderer, ui.drawList, "story_" + name); }

  TextEngine text{FontManifest::FromAssets(assets).value_or(FontManifest{})};
  SoftwareRenderer renderer{UiContext::Main().textures, 540, 960};
};

TEST_F(ChestScreenshots, ChestMultiplierKeyChestAndShowcase) {
  prefs->SetInt(BoxKey::KEY_DATA_KEY, 2);
  Panel().Show(3);
  Seconds(2.45);  // the lid flies open
  Shoot("chest_open");
  Seconds(1);
  Shoot("chest_rewards");
  Collect("reward_item");
  Seconds(2.5);
  Shoot("showcase");
  Tap(At("UnlockItemPanel/board/buttonX"));
  Seconds(0.7);
  Collect("reward_gem");
  Seconds(2.5);
  Collect("reward_key");
  Seconds(1.5);
  Tap(At("RewardUnlockPanel/OpenChestPanel/chests/ItemChest_1"));
  Seconds(0.3);
  Tap(At("RewardUnlockPanel/OpenChestPanel/chests/ItemChest_5"));
  Seconds(1.5);
  Shoot("key_chest");
  Tap(At("RewardUnlockPanel/OpenChestPanel/buttonNothanks"));
  Seconds(2.5);
  Shoot("multiplier");
  // Texts still missing from the tables are the localization test's to report.
  for (const std::string& error : log.Errors()) {
    if (!error.starts_with("Missing text for key")) ADD_FAILURE() << error;
  }
}

}  // namespace
}  // namespace glimmora
