#include "tests/engine/ui/UiTestSupport.h"

#include "engine/ui/TextInput.h"
#include "engine/ui/TextInputService.h"
#include "engine/ui/UiText.h"

namespace glimmora {
namespace {

// Stands for the platform's keyboard.
struct FakeKeyboard : TextInputService {
  bool shown = false;
  Rect startedAt;
  void Start(Rect screenRect) override {
    shown = true;
    startedAt = screenRect;
  }
  void Stop() override { shown = false; }
  bool IsKeyboardShown() const override { return shown; }
};

class TextInputField : public testkit::UiTest {
 protected:
  TextInputField() {
    TextInputService::SetMain(&keyboard);
    Frame();
  }
  ~TextInputField() override {
    name.Deactivate();  // while `ended` still lives: the tree goes after the fixture's members
    TextInputService::SetMain(nullptr);
  }

  // A field 600 × 120 centred at `center`, with its text and placeholder.
  TextInput& Field(const char* name, Vec2 center) {
    Node& node = Element(name, center, {600, 120});
    TextInput& field = node.AddComponent<TextInput>();
    Node& text = node.CreateChild("text");
    text.AddComponent<RectTransform>().Stretch();
    field.textComponent = &text.AddComponent<UiText>();
    Node& placeholder = node.CreateChild("placeholder");
    placeholder.AddComponent<RectTransform>().Stretch();
    field.placeholder = &placeholder.AddComponent<UiText>();
    field.placeholder->text = "Your name";
    field.onEndEdit.Subscribe(field, [this](const std::string& text) { ended.push_back(text); });
    return field;
  }

  FakeKeyboard keyboard;
  std::vector<std::string> ended;
  TextInput& name = Field("name", {540, 400});
};

TEST_F(TextInputField, TapFocusesAndTypedTextIsAppended) {
  EXPECT_TRUE(name.placeholder->GetNode().ActiveSelf());
  Tap({540, 400});
  ASSERT_EQ(TextInput::Focused(), &name);
  EXPECT_TRUE(keyboard.shown);
  EXPECT_EQ(keyboard.startedAt, (Rect{120, 170, 300, 60}));  // the field in pixels
  name.InsertText("Zoé");
  name.InsertText(" 💃\n");  // a line break has no place in one line
  EXPECT_EQ(name.Text(), "Zoé 💃");
  EXPECT_EQ(name.textComponent->text, "Zoé 💃");
  EXPECT_FALSE(name.placeholder->GetNode().ActiveSelf());
}

TEST_F(TextInputField, BackspaceDeletesOneWholeCharacter) {
  Tap({540, 400});
  const char* cases[][2] = {
      {"Zoé", "Zo"},                                        // two bytes
      {"ab\xe2\x9d\xa4\xef\xb8\x8f", "ab"},                 // a heart with its emoji variation selector
      {"a\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x92\xbb", "a"},  // woman + joiner + laptop: one picture
      {"ne\xcc\x81", "n"},                                  // e with a combining acute accent
      {"", ""},
  };
  for (const auto& [before, after] : cases) {
    name.SetText(before);
    name.Backspace();
    EXPECT_EQ(name.Text(), after) << before;
  }
}

TEST_F(TextInputField, CompositionShowsButCountsOnlyOnceCommitted) {
  Tap({540, 400});
  name.InsertText("Ai");
  name.SetComposition("か");
  EXPECT_EQ(name.Text(), "Ai");
  EXPECT_EQ(name.textComponent->text, "Aiか");
  name.Backspace();  // the IME edits its own composition
  EXPECT_EQ(name.Text(), "Ai");
  name.InsertText("花");
  EXPECT_EQ(name.Text(), "Ai花");
  EXPECT_EQ(name.Composition(), "");

  name.SetComposition("ね");
  name.Submit();  // an edit ends without what was never committed
  EXPECT_EQ(name.textComponent->text, "Ai花");
  EXPECT_EQ(ended, (std::vector<std::string>{"Ai花"}));
}

TEST_F(TextInputField, LimitCountsCharactersNotBytes) {
  name.characterLimit = 4;
  Tap({540, 400});
  name.InsertText("Chloé");
  EXPECT_EQ(name.Text(), "Chlo");
  name.Backspace();
  name.InsertText("éa");
  EXPECT_EQ(name.Text(), "Chlé");
  name.SetText("日本語のなまえ");
  EXPECT_EQ(name.Text(), "日本語の");
}

TEST_F(TextInputField, TheLimitCountsAndCutsWholeClusters) {
  const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";
  name.characterLimit = 3;
  Tap({540, 400});
  name.SetText("ab" + family + "cd");
  EXPECT_EQ(name.Text(), "ab" + family) << "a family is one character";
  name.SetText("abc" + family);
  EXPECT_EQ(name.Text(), "abc") << "no dangling joiner or lone member at the end";
  name.SetText("ab\xF0\x9F\x91\xA8");
  name.InsertText("\xE2\x80\x8D\xF0\x9F\x91\xA9");  // a joined member still fits: it is part of the last character
  EXPECT_EQ(name.Text(), "ab\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9");
  name.SetText(std::string(10 << 20, 'x'));
  EXPECT_EQ(name.Text(), "xxx");
}

TEST_F(TextInputField, EditEndsOnReturnOnATapElsewhereAndMovesBetweenFields) {
  TextInput& city = Field("city", {540, 800});
  Frame();
  Tap({540, 400});
  name.InsertText("Mia");
  name.Submit();
  EXPECT_EQ(TextInput::Focused(), nullptr);
  EXPECT_FALSE(keyboard.shown);
  name.InsertText("x");  // not focused: ignored
  EXPECT_EQ(name.Text(), "Mia");

  Tap({540, 400});
  Tap({540, 1500});  // on nothing
  EXPECT_EQ(TextInput::Focused(), nullptr);
  Tap({540, 400});
  Tap({540, 800});
  EXPECT_EQ(TextInput::Focused(), &city);
  EXPECT_TRUE(keyboard.shown);
  city.Deactivate();
  EXPECT_EQ(ended, (std::vector<std::string>{"Mia", "Mia", "Mia", ""}));
  Tap({540, 400});
  name.GetNode().SetActive(false);  // a field that goes away ends its edit
  EXPECT_EQ(TextInput::Focused(), nullptr);
  EXPECT_EQ(ended.size(), 5u);
}

TEST_F(TextInputField, CaretBlinksOnRealTimeWhileFocused) {
  tree.time.timeScale = 0;  // a paused game still blinks
  Frame();
  const std::size_t unfocused = ui.drawList.Vertices().size();
  Tap({540, 400});
  std::vector<bool> shown;
  for (int frame = 0; frame < 60; ++frame) {
    Frame();
    shown.push_back(ui.drawList.Vertices().size() > unfocused);
  }
  // 0.85 blinks a second: on for about 35 frames, off for about 35.
  EXPECT_TRUE(shown[0]);
  EXPECT_TRUE(shown[33]);
  EXPECT_FALSE(shown[37]);
  name.InsertText("a");  // typing shows it again at once
  Frame();
  EXPECT_GT(ui.drawList.Vertices().size(), unfocused);
}

}  // namespace
}  // namespace glimmora
