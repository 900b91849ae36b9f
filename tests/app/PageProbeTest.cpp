/*
 * Puts questions to the probe by name and compares its answers, on a small game that moves on only
 * when the test runs a frame. "state" and "tap-point" answer in JSON, as does an unknown question,
 * so Ask parses those; "check" answers in plain text, empty when the checks pass, so its test
 * calls Answer directly.
 */
#include "app/automation/PageProbe.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ui/Button.h"
#include "tests/app/AppTestSupport.h"

namespace glimmora {
namespace {

// The page's questions about a small game: a canvas with a panel holding a button, and a
// second panel switched off.
class PageProbeTest : public testkit::AutomationTest {
 protected:
  Node& panel = Element("Panel", {540, 960}, {1080, 1920});
  Node& button = Element("button", {540, 1500}, {300, 100}, &panel);
  Node& other = Element("OtherPanel", {540, 960}, {1080, 1920});
  PageProbe probe{host, host.shell};

  PageProbeTest() {
    button.AddComponent<Button>();
    other.SetActive(false);
    // One frame has run before each test starts, which is why the first state reports frame 1.
    host.Frame();
  }
  nlohmann::json Ask(std::string_view question, std::string_view argument = {}) {
    return nlohmann::json::parse(probe.Answer(question, argument));
  }
};

TEST_F(PageProbeTest, StateNamesTheFrameThePauseAndTheShownScreens) {
  nlohmann::json state = Ask("state");
  EXPECT_EQ(state["frame"], 1);
  EXPECT_DOUBLE_EQ(state["seconds"].get<double>(), host.FrameSeconds());
  EXPECT_EQ(state["paused"], false);
  EXPECT_EQ(state["screens"], nlohmann::json::parse(R"(["Panel"])"));
  other.SetActive(true);
  InputEvent hidden;
  hidden.type = InputEventType::Minimized;  // the page went into the background
  host.Post(hidden);
  host.Frame();
  state = Ask("state");
  // The frame count still rises, from 1 to 2, although the same frame leaves the game paused.
  EXPECT_EQ(state["frame"], 2);
  EXPECT_EQ(state["paused"], true);
  EXPECT_EQ(state["screens"], nlohmann::json::parse(R"(["Panel","OtherPanel"])"));
}

TEST_F(PageProbeTest, TapPointIsWhereTheScenarioTapWouldPressOrWhyNot) {
  // Canvas units at half scale: the button's centre (540, 1500) is at (270, 750) pixels.
  EXPECT_EQ(Ask("tap-point", "Panel/**/button"), nlohmann::json::parse(R"({"x":270.0,"y":750.0})"));
  other.SetActive(true);  // drawn over the whole screen
  EXPECT_EQ(Ask("tap-point", "button"),
            nlohmann::json::parse(R"({"error":"button is covered by Root/Canvas/OtherPanel at its centre (270.0, 750.0) px"})"));
  EXPECT_EQ(Ask("tap-point", "missing"), nlohmann::json::parse(R"({"error":"no visible node matches missing"})"));
}

TEST_F(PageProbeTest, CheckRunsOnlyTheScenarioChecks) {
  prefs->SetInt("gems", 12);
  EXPECT_EQ(probe.Answer("check", "expect-visible Panel/button\nexpect-pref gems 12"), "");
  EXPECT_EQ(probe.Answer("check", "expect-pref gems 13"),
            "scenario check:1: the store has gems = \"12\", expected \"13\"");
  EXPECT_EQ(probe.Answer("check", "expect-hidden OtherPanel\ntap button"),
            "only the expect-... checks can run in a playing game, not line 2 of: expect-hidden OtherPanel\ntap button");
  EXPECT_EQ(Ask("what"), nlohmann::json::parse(R"({"error":"no such question: what"})"));
}

}  // namespace
}  // namespace glimmora
