#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/AssetLoader.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/PanelBuilders.h"
#include "game/services/AdsManager.h"
#include "game/services/ConsentManager.h"
#include "game/services/ConsentPanel.h"
#include "game/services/ConsentService.h"
#include "game/services/HouseVideoService.h"
#include "game/services/MediationUtils.h"
#include "game/services/ServiceOptions.h"
#include "tests/testkit/GameTest.h"
#include "tests/testkit/TempDir.h"

namespace glimmora {
namespace {

// The consent flow as the game starts it: the video service, its adapter and the ads manager,
// the consent manager and the form, on a data folder of the test's own. A folder in front of
// the content lets a test publish a new privacy text.
class ConsentTest : public testkit::GameTest {
 protected:
  ConsentTest() {
    SetDataFolder(data.Path());
    host.Attach({}, {.assets = &assets});
    Localization::Main().LoadTables(assets);  // as the game manager does when the game starts
  }
  ~ConsentTest() override {
    tree.reset();
    ServiceOptions::Reset();
    SetDataFolder({});
  }

  // The game starts (again, on the same data folder) and runs `seconds`.
  void StartGame(double seconds = 1.5) {
    RestartGame();
    {
      Tree::BuildScope building(*tree);
      Node& managers = tree->CreateNode("Managers");
      managers.CreateChild("HouseVideoService").AddComponent<HouseVideoService>();
      managers.CreateChild("MediationUtils").AddComponent<MediationUtils>()._appKey = "glimmora-test";
      managers.CreateChild("AdsManager").AddComponent<AdsManager>();
      managers.CreateChild("ConsentManager").AddComponent<ConsentManager>();
      Node& canvas = tree->CreateNode("Canvas");
      canvas.AddComponent<RectTransform>();
      form = &BuildConsentPanel(canvas);
    }
    driver.Settle();
    driver.Seconds(seconds);
    driver.Settle();  // the stored answer has been read
  }
  void PublishPrivacyVersion(int version) {
    const std::string text = "{\"version\": " + std::to_string(version) + "}";
    std::filesystem::create_directories(newer / "Consent");
    ASSERT_TRUE(WriteFileAtomic(newer / "Consent/privacy.json",
                                {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}));
  }
  // Taps one of the form's buttons and lets it close and its answer be written.
  void Answer(bool allow) {
    (allow ? form->buttonYes : form->buttonNo)->Click();
    driver.Seconds(1);
    driver.Settle();
  }

  bool FormShown() const { return form->GetNode().Visible(); }
  bool AdsStarted() const { return HouseVideoService::Instance()->Initialized(); }
  float TimeScale() const { return tree->time.timeScale; }
  bool Stored() const { return std::filesystem::exists(data / ConsentService::kFileName); }

  testkit::TempDir data, newer;
  AssetLoader assets{{newer.Path(), GLIMMORA_TEST_BAKED_DIR, GLIMMORA_TEST_CONTENT_DIR}};
  ConsentPanel* form = nullptr;
};

TEST_F(ConsentTest, TheFormAsksOnTheFirstRunOnlyAndAgainForANewPrivacyText) {
  StartGame(0.3);
  EXPECT_FALSE(FormShown()) << "the flow waits half a second after the permission";
  driver.Seconds(1);
  driver.Settle();
  ASSERT_TRUE(FormShown());
  EXPECT_EQ(TimeScale(), 0) << "the game is paused under the form";
  EXPECT_FALSE(AdsStarted());
  EXPECT_FALSE(ConsentService::Main().UploadsAllowed());

  Answer(false);
  EXPECT_FALSE(FormShown());
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_TRUE(AdsStarted()) << "house videos start whatever the answer";
  EXPECT_FALSE(ConsentService::Main().UploadsAllowed());
  EXPECT_TRUE(Stored());

  StartGame();
  EXPECT_FALSE(FormShown()) << "answered already";
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_TRUE(AdsStarted());
  EXPECT_FALSE(ConsentService::Main().UploadsAllowed());

  PublishPrivacyVersion(2);
  StartGame();
  ASSERT_TRUE(FormShown()) << "the privacy text changed";
  EXPECT_FALSE(ConsentService::Main().UploadsAllowed());
  Answer(true);
  EXPECT_TRUE(ConsentService::Main().UploadsAllowed());

  StartGame();
  EXPECT_FALSE(FormShown());
  EXPECT_TRUE(ConsentService::Main().UploadsAllowed());
  // The settings popup shows it again; the new answer holds from then on.
  ConsentManager::Instance()->ShowPrivacyOptions();
  driver.Frames(1);
  ASSERT_TRUE(FormShown());
  Answer(false);
  EXPECT_FALSE(ConsentService::Main().UploadsAllowed());
  StartGame();
  EXPECT_FALSE(ConsentService::Main().UploadsAllowed());
}

TEST_F(ConsentTest, AnAnswerFromTheCommandLineSkipsTheFormAndStoresNothing) {
  for (bool answer : {true, false}) {
    SCOPED_TRACE(answer);
    ServiceOptions::consentAnswer = answer;
    StartGame();
    EXPECT_FALSE(FormShown());
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_TRUE(AdsStarted());
    EXPECT_EQ(ConsentService::Main().UploadsAllowed(), answer);
    EXPECT_FALSE(Stored());
  }
}

TEST_F(ConsentTest, ADamagedAnswerAsksAgainAndSendsNothing) {
  const std::string text = "{\"privacyVersion\": ";
  ASSERT_TRUE(WriteFileAtomic(data / ConsentService::kFileName,
                              {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}));
  StartGame();
  EXPECT_TRUE(FormShown());
  EXPECT_FALSE(ConsentService::Main().UploadsAllowed());
}

}  // namespace
}  // namespace glimmora
