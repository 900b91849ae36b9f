#pragma once
// The rewarded-video path on a small screen tree: the video service, the adapter and the ads
// manager, and a canvas with the navigator, the notice and the house video player, with the
// baked art, the localized texts and a recording analytics queue. The network is reported up
// unless a test says not.
#include <gtest/gtest.h>

#include <optional>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/platform/Network.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/core/UIManager.h"
#include "game/home/NotiPanel.h"
#include "game/scene/BuildHouseVideoPanel.h"
#include "game/scene/PanelBuilders.h"
#include "game/services/AdsManager.h"
#include "game/services/HouseVideoPanel.h"
#include "game/services/HouseVideoService.h"
#include "game/services/MediationUtils.h"
#include "tests/testkit/AnalyticsRecorder.h"
#include "tests/testkit/GameTest.h"

namespace glimmora::testkit {

class RewardedVideoTest : public GameTest {
 protected:
  RewardedVideoTest() {
    host.Attach({.ui = &ui}, {.assets = &assets});
    Localization::Main().LoadTables(assets);  // as the game manager does when the game starts
    SetNetworkReachableOverride(true);
    Tree::BuildScope building(*tree);
    Node& managers = tree->CreateNode("Managers");
    managers.CreateChild("HouseVideoService").AddComponent<HouseVideoService>();
    managers.CreateChild("MediationUtils").AddComponent<MediationUtils>()._appKey = "glimmora-test";
    managers.CreateChild("AdsManager").AddComponent<AdsManager>();
    Node& canvas = tree->CreateNode("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>().screenSize = {540, 960};
    canvas.AddComponent<UIManager>();
    BuildNotiPanel(canvas);
    player = &BuildHouseVideoPanel(canvas);
  }
  ~RewardedVideoTest() override {
    tree.reset();  // the managers' last hooks still see the assets and the analytics
    SetNetworkReachableOverride(std::nullopt);
  }

  AdsManager& Ads() { return *AdsManager::Instance(); }
  HouseVideoService& Service() { return *HouseVideoService::Instance(); }
  NotiPanel& Notice() { return *UIManager::Instance()->NotiPanel(); }

  // Starts the service and waits until its first video has loaded.
  void StartWithVideo() {
    Ads().InitMediation();
    WaitForLoad();
  }
  void WaitForLoad() { driver.Seconds(HouseVideoService::kLoadSeconds + 0.05); }
  void WatchToTheEnd() { driver.Seconds(HouseVideoPanel::kVideoSeconds + 0.05); }
  // Taps the close button; the reports arrive in the next frame.
  void TapClose() {
    player->buttonClose->Click();
    driver.Frames(1);
  }
  bool CloseButtonShown() { return player->buttonClose->GetNode().Visible(); }
  bool NoticeShows(const char* text) { return Notice().Visible() && Notice().text->text == text; }

  // The names of the recorded events of `service`, oldest first.
  std::vector<std::string> Names(AnalyticsService service) {
    std::vector<std::string> names;
    for (const AnalyticsEvent& event : analytics.Events()) {
      if (event.service == service) names.push_back(event.name);
    }
    return names;
  }

  // The baked art first, then the authored content, as the game looks them up.
  AssetLoader assets{{GLIMMORA_TEST_BAKED_DIR, GLIMMORA_TEST_CONTENT_DIR}};
  LogCapture log;  // before the tree is built, so every line is seen
  AnalyticsRecorder analytics;
  UiSystem ui{*tree, {540, 960}};
  HouseVideoPanel* player = nullptr;
};

}  // namespace glimmora::testkit
