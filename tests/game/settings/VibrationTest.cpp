#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/io/PrefsStore.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/Button.h"
#include "game/home/AudioManager.h"
#include "game/home/ButtonVibrate.h"
#include "tests/testkit/GameTest.h"
#include "tests/testkit/TempDir.h"

namespace glimmora {
namespace {

// The game's store on a real data folder, so a restart can be played out.
class VibrationTest : public testkit::GameTest {
 protected:
  ~VibrationTest() override { tree.reset(); }

  // The game starts again on the same data folder: a new store object reads the file, a new
  // screen tree creates a new audio manager.
  AudioManager& Start() {
    tree.reset();  // the last game's managers write to the store they started on
    store = PrefsStore::OpenInFolder(folder.Path());
    host.Attach({}, {.prefs = store.get()});
    RestartGame();
    return *AudioManager::Instance();
  }

  static bool Buzzed(const LogCapture& log) { return log.Contains("Haptics: light impact"); }

  testkit::TempDir folder;
  std::unique_ptr<PrefsStore> store;
};

TEST_F(VibrationTest, TheSwitchSurvivesARestartAndAFreshInstallStartsOn) {
  EXPECT_TRUE(Start().CheckOnVibration());
  EXPECT_EQ(store->GetInt(AudioManager::KEY_VIBRATION), 1);

  Start().SetVibration(false);
  EXPECT_FALSE(Start().CheckOnVibration());
  EXPECT_FALSE(store->HasKey(AudioManager::KEY_VIBRATION));  // presence still means on for every reader

  Start().SetVibration(true);
  EXPECT_TRUE(Start().CheckOnVibration());
  EXPECT_FALSE(store->HasKey(AudioManager::KEY_VIBRATION_OFF));
}

TEST_F(VibrationTest, AButtonBuzzesOnlyWhileVibrationIsOnAndItIsStillInteractable) {
  if (Haptics::HasDevice()) GTEST_SKIP() << "a rumble device is attached: its pulses leave no log line";
  AudioManager& audio = Start();
  Node& node = tree->CreateNode("button");
  Button& button = node.AddComponent<Button>();
  bool disableOnTap = false;
  button.AddListener([&] {
    if (disableOnTap) button.interactable = false;  // like a buy button that locks itself
  });
  node.AddComponent<ButtonVibrate>();

  struct Case {
    bool vibration;
    bool disableOnTap;
    bool buzzes;
  };
  for (const Case& c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
    SCOPED_TRACE(testing::Message() << "vibration " << c.vibration << ", disabled on tap " << c.disableOnTap);
    audio.SetVibration(c.vibration);
    button.interactable = true;
    disableOnTap = c.disableOnTap;
    LogCapture log;
    button.Click();
    EXPECT_EQ(Buzzed(log), c.buzzes);
    log.Clear();
    audio.Vibrate();  // what the score steps, stars and chests call
    EXPECT_EQ(Buzzed(log), c.vibration);
  }
}

}  // namespace
}  // namespace glimmora
