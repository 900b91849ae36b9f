/*
 * Runs short scripts against a canvas with two overlapping buttons and checks both the message
 * that comes back and what the game saw: taps, drags, typed text, stored values. Run in the
 * fixture parses the text and hands it to a ScenarioRunner, which drives the test host frame by
 * frame; an empty message means success. Messages carry the script's name and line, so the
 * expected texts depend on where a command stands in its script.
 */
#include "app/automation/ScenarioRunner.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiText.h"
#include "tests/app/AppTestSupport.h"

namespace glimmora {
namespace {

class Automation : public testkit::AutomationTest {
 protected:
  // Two overlapping buttons: `front`, created later, lies over the middle of `back`, and the
  // frame each tap landed in is recorded.
  Node& back = Element("back", {540, 960}, {600, 600});
  // Both centres are at canvas (540, 960), which is (270, 480) px. `back` reaches from 240 to 840
  // across and 660 to 1260 down, `front` only from 440 to 640 and 860 to 1060, so a tap at the
  // centre of `back` meets `front`.
  Node& front = Element("front", {540, 960}, {200, 200});
  std::vector<std::int64_t> backTaps, frontTaps;

  Automation() {
    back.AddComponent<Button>().AddListener([this] { backTaps.push_back(host.tree.time.frameCount); });
    front.AddComponent<Button>().AddListener([this] { frontTaps.push_back(host.tree.time.frameCount); });
    host.Frame();
  }
};

TEST_F(Automation, TapPressesInOneFrameAndReleasesInTheNext) {
  const std::int64_t before = host.tree.time.frameCount;
  EXPECT_EQ(Run("tap front\n"), "");
  // The press takes frame before + 1 and the release frame before + 2. The button answers to the
  // release, and the command uses no further frame.
  EXPECT_EQ(frontTaps, (std::vector<std::int64_t>{before + 2}));
  EXPECT_TRUE(backTaps.empty());
  EXPECT_EQ(host.tree.time.frameCount, before + 2);

  // tap-at presses wherever it is told: here a part of `back` that `front` leaves uncovered.
  EXPECT_EQ(Run("tap-at 540 700\n"), "");
  // Canvas y 700 is inside `back`, which begins at 660, and above `front`, which begins at 860.
  EXPECT_EQ(backTaps.size(), 1u);
}

TEST_F(Automation, TapFailsWhenTheMatchIsCoveredInertOrNotInteractable) {
  EXPECT_EQ(Run("frames 1\ntap back\n"),
            "scenario test.scenario:2: back is covered by Root/Canvas/front at its centre (270.0, 480.0) px");

  front.GetComponent<UiImage>()->raycastTarget = false;  // a decoration lets the tap through
  EXPECT_EQ(Run("tap back\n"), "");
  EXPECT_EQ(backTaps.size(), 1u);

  // Now neither image takes pointers, so nothing is hit at the centre and the message says inert
  // instead of covered.
  back.GetComponent<UiImage>()->raycastTarget = false;
  EXPECT_EQ(Run("tap back\n"),
            "scenario test.scenario:1: back is inert: nothing at its centre (270.0, 480.0) px receives pointers");

  front.GetComponent<UiImage>()->raycastTarget = true;
  front.GetComponent<Button>()->interactable = false;
  EXPECT_EQ(Run("tap front\n"), "scenario test.scenario:1: the button on Root/Canvas/front is not interactable");

  front.GetComponent<Button>()->interactable = true;
  // The button's own flag is on again, so the refusal has to come from the group on its parent.
  // The runner reports it without firing the listener, as the empty `frontTaps` confirms.
  canvas.AddComponent<CanvasGroup>().interactable = false;  // an inert group above the button
  EXPECT_EQ(Run("tap front\n"), "scenario test.scenario:1: the button on Root/Canvas/front is not interactable");
  EXPECT_TRUE(frontTaps.empty());
}

TEST_F(Automation, TapFailsWithoutAVisibleMatchAndNamesTheHiddenOnes) {
  front.SetActive(false);
  EXPECT_EQ(Run("tap front\n"), "scenario test.scenario:1: no visible node matches front (hidden: Root/Canvas/front)");
  EXPECT_EQ(Run("tap nothing\n"), "scenario test.scenario:1: no visible node matches nothing");
}

// Records the drag it receives.
struct DragProbe : Component, IDragHandler {
  // In screen pixels, not canvas units: 200 units of movement arrive here as 100.
  std::vector<Vec2> positions;
  bool ended = false;
  void OnBeginDrag(const PointerEventData&) override {}
  void OnDrag(const PointerEventData& data) override { positions.push_back(data.position); }
  void OnEndDrag(const PointerEventData&) override { ended = true; }
};

TEST_F(Automation, DragSpreadsTheMovementOverTheFramesOfItsDuration) {
  DragProbe& probe = front.AddComponent<DragProbe>();
  // 200 canvas units right over 0.1 s: six frames of 1/60 s, 1/6 of the way each, in pixels.
  EXPECT_EQ(Run("drag front 200 0 0.1\n"), "");
  ASSERT_EQ(probe.positions.size(), 6u);
  EXPECT_FLOAT_EQ(probe.positions.front().x, 270 + 100.0f / 6);
  // The last move must reach the full distance, 270 + 100 = 370 px, with no rounding gathered from
  // six steps of about 16.67 px.
  EXPECT_EQ(probe.positions.back(), (Vec2{370, 480}));
  EXPECT_TRUE(probe.ended);
  EXPECT_TRUE(frontTaps.empty());  // a drag is no tap
}

TEST_F(Automation, ExpectationsReportWhatTheyFound) {
  Node& title = Element("title", {540, 200}, {400, 100});
  // The text sits on a child, so `expect-text title` has to look below the node it matches, and a
  // failure names the child that holds the text.
  title.CreateChild("Text").AddComponent<UiText>().text = "Hello";
  prefs->SetInt("gems", 12);
  // 0.1f widened to double is not equal to 0.1, yet `expect-pref volume 0.1` must pass, so the
  // comparison has to allow for the stored type.
  prefs->SetFloat("volume", 0.1f);
  prefs->SetString("name", "Ana Sofia");
  host.events = {R"({"service":"analytics","name":"UI_click","params":{"button":"button_story"}})"};

  // The event rows fix how a pattern matches. Members the pattern omits at the top level are
  // ignored, so leaving out "service" still matches, but a nested object is compared whole:
  // "params": {} does not match params that hold a button.
  const struct {
    const char* script;
    const char* error;  // empty: passes
  } cases[] = {
      {"expect-visible Canvas/front\nexpect-hidden nothing\n", ""},
      {"expect-hidden front\n",
       "scenario test.scenario:1: Root/Canvas/front is visible, expected no visible match of front"},
      {"expect-text title Hello\n", ""},
      {"expect-text title Bye\n", "scenario test.scenario:1: Root/Canvas/title/Text shows \"Hello\", expected \"Bye\""},
      {"expect-text front Hello\n", "scenario test.scenario:1: Root/Canvas/front shows no text"},
      {"expect-pref gems 12\nexpect-pref volume 0.1\nexpect-pref name Ana Sofia\n", ""},
      {"expect-pref gems 13\n", "scenario test.scenario:1: the store has gems = \"12\", expected \"13\""},
      {"expect-pref coins 1\n", "scenario test.scenario:1: the store has no coins, expected \"1\""},
      {"expect-no-pref coins\n", ""},
      {"expect-no-pref gems\n", "scenario test.scenario:1: the store has gems = \"12\", expected no such key"},
      {"expect-log logged\n", ""},
      {"expect-log other\n", "scenario test.scenario:1: no log line so far contains \"other\""},
      {"type hello\n", "scenario test.scenario:1: no text field is focused to type into (tap one first)"},
      {"expect-event {\"name\": \"UI_click\", \"params\": {\"button\": \"button_story\"}}\n", ""},
      {"expect-event {\"name\": \"UI_click\", \"params\": {}}\n",
       "scenario test.scenario:1: no queued event matches {\"name\": \"UI_click\", \"params\": {}} (of 1; the last: "
       "{\"service\":\"analytics\",\"name\":\"UI_click\",\"params\":{\"button\":\"button_story\"}})"},
      {"expect-no-event {\"service\": \"attribution\"}\n", ""},
      {"expect-no-event {\"name\": \"UI_click\"}\n",
       "scenario test.scenario:1: an event matches {\"name\": \"UI_click\"}: "
       "{\"service\":\"analytics\",\"name\":\"UI_click\",\"params\":{\"button\":\"button_story\"}}"},
  };
  // The rows share one game and one store. That works because their scripts only look at things,
  // and the one `type` fails for want of a focused field.
  for (const auto& c : cases) EXPECT_EQ(Run(c.script), c.error) << c.script;
}

TEST_F(Automation, TypedTextAndEditingKeysReachTheFieldATapFocused) {
  Node& fieldNode = Element("field", {540, 300}, {600, 100});
  TextInput& field = fieldNode.AddComponent<TextInput>();
  field.textComponent = &fieldNode.CreateChild("Text").AddComponent<UiText>();
  std::vector<std::string> ended;
  Subscription subscription = field.onEndEdit.Subscribe([&](const std::string& text) { ended.push_back(text); });

  // The double blank must survive both the parsing and the typing. Backspace then removes the
  // final "a", and Return ends the edit, which reports the text once and drops the focus.
  EXPECT_EQ(Run("tap field\ntype Ana  Sofia\nkey Backspace\nexpect-text field Ana  Sofi\nkey Return\n"), "");
  EXPECT_EQ(ended, (std::vector<std::string>{"Ana  Sofi"}));
  EXPECT_FALSE(field.IsFocused());
}

TEST_F(Automation, SetPrefWritesTheStoreAndRestartHandsOverTheNextLine) {
  EXPECT_EQ(Run("set-pref gems int 5\nset-pref-unflushed name string Ana\nscreenshot home\nrestart\nframes 1\n"),
            "scenario test.scenario:4: restart failed: not in a test");
  EXPECT_EQ(prefs->GetInt("gems"), 5);
  EXPECT_EQ(prefs->GetString("name"), "Ana");
  EXPECT_EQ(host.screenshots, (std::vector<std::string>{"home"}));
  EXPECT_EQ(host.restartLine, 5);

  // A restarted run starts at the line it was given.
  std::string error;
  const std::optional<ScenarioScript> script = ParseScenario("set-pref a int 1\nset-pref b int 2\n", "t", error);
  EXPECT_EQ(ScenarioRunner(*script, host).Run(2), "");
  EXPECT_FALSE(prefs->HasKey("a"));
  EXPECT_EQ(prefs->GetInt("b"), 2);
}

}  // namespace
}  // namespace glimmora
