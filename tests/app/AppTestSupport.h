#pragma once
// A small game for the automation tests: a 540×960 screen showing the 1080×1920 reference
// canvas (scale 0.5), an in-memory store, and a scenario host that feeds posted events through
// the app's InputRouter one frame at a time, as the headless game does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/automation/ScenarioHost.h"
#include "app/automation/ScenarioRunner.h"
#include "engine/core/Tree.h"
#include "engine/host/FixedStepDriver.h"
#include "engine/host/FrameHost.h"
#include "engine/io/PrefsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "tests/testkit/UiElement.h"

namespace glimmora::testkit {

class TestHost : public ScenarioHost {
 public:
  Tree& GetTree() override { return tree; }
  void Post(const InputEvent& event) override { shell.Post(event); }
  void Frame() override { frames.RunFrame(FrameSeconds()); }
  double FrameSeconds() const override { return FixedStepDriver::kDefaultStep; }
  void Layout() override { frames.Layout(); }
  bool SaveScreenshot(const std::string& name, std::string&) override {
    screenshots.push_back(name);
    return true;
  }
  bool LogContains(std::string_view text) const override { return text == "logged"; }
  std::vector<std::string> AnalyticsEvents() override { return events; }
  std::string Restart(int line) override {
    restartLine = line;
    return "not in a test";
  }

  static constexpr PixelSize kScreen{540, 960};
  Tree tree;
  UiSystem ui{tree, {540, 960}};
  AppShell shell{{.headless = true, .windowSize = kScreen}};
  FrameHost frames{tree, {.shell = &shell, .ui = &ui}};
  std::vector<std::string> screenshots;
  std::vector<std::string> events;  // what AnalyticsEvents answers
  int restartLine = 0;
};

class AutomationTest : public ::testing::Test {
 protected:
  AutomationTest() {
    PrefsStore::SetMain(prefs.get());
    canvas.AddComponent<Canvas>();
    host.ui.Layout();
  }
  ~AutomationTest() override { PrefsStore::SetMain(nullptr); }

  // An element with an image, centred at `center` (canvas units from the top left).
  Node& Element(const char* name, Vec2 center, Vec2 size, Node* parent = nullptr) {
    return AddImageElement(parent ? *parent : canvas, name, center, size);
  }

  // Runs a script given as text; empty on success, else the runner's message.
  std::string Run(std::string_view text) {
    std::string error;
    const std::optional<ScenarioScript> script = ParseScenario(text, "test.scenario", error);
    if (!script) return error;
    return ScenarioRunner(*script, host).Run();
  }

  std::unique_ptr<PrefsStore> prefs = PrefsStore::InMemory();
  TestHost host;
  Node& canvas = host.tree.CreateNode("Canvas");
};

}  // namespace glimmora::testkit
