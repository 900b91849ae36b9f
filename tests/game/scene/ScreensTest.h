#pragma once
// The whole screen tree of the game, built headless on a 540×960 screen (the 1080×1920 canvas
// at scale 0.5) with the in-memory store and a data folder of its own, its UI laid out and drawn
// every frame as the app does.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/platform/Network.h"
#include "engine/platform/OpenUrl.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/UIManager.h"
#include "game/scene/LoadingPanel.h"
#include "game/scene/ScreenTree.h"
#include "game/services/ServiceOptions.h"
#include "tests/testkit/GameTest.h"
#include "tests/testkit/TempDir.h"

namespace glimmora::testkit {

class ScreensTest : public GameTest {
 protected:
  ScreensTest() {
    host.Attach({.ui = &ui}, {.assets = &assets});
    SetDataFolder(dataFolder.Path());
    ServiceOptions::Unattended();
    BuildScreenTree(*tree, ui.ScreenSize());
  }
  ~ScreensTest() override {
    SetNetworkReachableOverride(std::nullopt);
    SetUrlOpener({});
    ServiceOptions::Reset();
    tree.reset();  // the managers' last hooks still see the assets
    SetDataFolder({});
  }

  UIManager& Ui() { return *UIManager::Instance(); }
  // A node by its path below the root canvas ("RatePanel/board/buttonYes").
  Node& At(const std::string& path) {
    Node* node = tree->Root().FindChild("Canvas/" + path);
    if (!node) ADD_FAILURE() << "no node Canvas/" << path;
    return node ? *node : tree->Root();
  }
  void Seconds(double seconds) { driver.Seconds(seconds); }
  // Runs the loading screen to its end: the home screen is shown, and the start-up's file work
  // (the consent answer, the first pictures) has finished.
  void FinishLoading() {
    Seconds(3);
    driver.Settle();
  }

  // Taps the middle of `node` as a finger would.
  void Tap(Node& node) {
    const Rect r = node.GetComponent<RectTransform>()->LocalRect();
    const Vec3 p = node.WorldMatrix().TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
    ui.events.PointerDown(0, {p.x, p.y});
    ui.events.PointerUp(0, {p.x, p.y});
  }

  TempDir dataFolder;  // each game's own, in place before the tree is built
  // The baked art first, then the authored content, as the game looks them up.
  AssetLoader assets{{GLIMMORA_TEST_BAKED_DIR, GLIMMORA_TEST_CONTENT_DIR}};
  LogCapture log;  // before the tree is built, so every line of the game is seen
  UiSystem ui{*tree, {540, 960}};
};

}  // namespace glimmora::testkit
