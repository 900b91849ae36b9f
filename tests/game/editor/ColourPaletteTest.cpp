// The editor's colour palette: when it shows, what a swatch tap does and remembers, and how a
// swatch is painted from its name.
#include <optional>
#include <vector>

#include "engine/core/PrefabLibrary.h"
#include "game/scene/EditorPrefabs.h"
#include "tests/game/editor/EditorScreensTest.h"

namespace glimmora {
namespace {

// Every test starts with loading finished and the editor already open, so a body can press a tab
// at once.
class ColourPalette : public testkit::EditorScreensTest {
 protected:
  ColourPalette() {
    FinishLoading();
    OpenEditor();
  }
};

// All steps run in one editor and in this order, so each starts from what the earlier ones left
// worn. The second eye row finds its tab already active and only taps another piece.
TEST_F(ColourPalette, ShowsOnlyForAPieceWithColourVariants) {
  struct Step {
    const char* what;
    TypeItem slot;
    std::optional<int> tap;  // none: just open the tab
    bool shown;
  };
  // eyeL 1 is listed as having no colour variants; skin and nose have no colour set.
  const Step steps[] = {
      {"eyes open on piece 0", TypeItem::eyeL, std::nullopt, true},
      {"eye without variants", TypeItem::eyeL, 1, false},
      {"eye with variants", TypeItem::eyeL, 2, true},
      {"glasses open on no piece", TypeItem::glasses, std::nullopt, false},
      {"glasses", TypeItem::glasses, 1, true},
      {"no glasses", TypeItem::glasses, -1, false},
      {"skin", TypeItem::skin, std::nullopt, false},
      {"nose", TypeItem::nose, std::nullopt, false},
  };
  for (const Step& step : steps) {
    OpenTab(step.slot);
    // The test is for presence, not for a non-zero value, so the -1 of "no glasses" is tapped too
    // and reaches the no-piece button.
    if (step.tap) TapItem(*step.tap);
    EXPECT_EQ(PaletteShown(), step.shown) << step.what;
  }
}

TEST_F(ColourPalette, ASwatchRecoloursAtOnceAndIsRememberedAcrossTabs) {
  OpenTab(TypeItem::hair);
  TapItem(2);
  // ChosenSwatches gathers the index of each framed swatch, so comparing with {0} also rules out a
  // second frame left on.
  EXPECT_EQ(ChosenSwatches(), std::vector<int>{0});
  TapSwatch(3);
  EXPECT_EQ(Wearing(TypeItem::hair), (DataItemCharacter{TypeItem::hair, 2, 3}));
  EXPECT_EQ(ChosenSwatches(), std::vector<int>{3});

  OpenTab(TypeItem::shirt);
  TapSwatch(5);
  OpenTab(TypeItem::hair);
  // The shirt's swatch 5 was tapped in between. If the tabs shared one chosen swatch, hair would
  // come back with 5 instead of 3.
  EXPECT_EQ(Highlighted(), std::vector<int>{2});
  EXPECT_EQ(ChosenSwatches(), std::vector<int>{3});
  OpenTab(TypeItem::shirt);
  EXPECT_EQ(ChosenSwatches(), std::vector<int>{5});

  OpenTab(TypeItem::hair);
  TapItem(5);  // a new piece starts on the set's first colour
  EXPECT_EQ(Wearing(TypeItem::hair), (DataItemCharacter{TypeItem::hair, 5, 0}));
  EXPECT_EQ(ChosenSwatches(), std::vector<int>{0});
}

TEST_F(ColourPalette, PaintsEachSwatchInTheColourOfItsSet) {
  OpenTab(TypeItem::hair);  // its set starts with _7f4838 and _2e1510
  // An assertion that ends the test, because the next lines index the first two swatches and must
  // not read past a shorter pool.
  ASSERT_GE(Palette().poolButtonColors.size(), 2u);
  const Color first = Palette().poolButtonColors[0]->swatch->color;
  const Color second = Palette().poolButtonColors[1]->swatch->color;
  // Each pair of digits is one channel: 7f is 127, 48 is 72 and 38 is 56. The floats are compared
  // exactly, so the swatch has to hold the same value as the division by 255.
  EXPECT_EQ((std::vector{first.r, first.g, first.b}), (std::vector{127 / 255.0f, 72 / 255.0f, 56 / 255.0f}));
  EXPECT_EQ((std::vector{second.r, second.g, second.b}), (std::vector{46 / 255.0f, 21 / 255.0f, 16 / 255.0f}));
  EXPECT_FALSE(Palette().poolButtonColors[0]->notIcon->ActiveSelf());
}

TEST_F(ColourPalette, TheDefaultSwatchIsWhiteWithTheNoColourIconAndSevenDigitsPaintAsSix) {
  ButtonColor& swatch = *PrefabLibrary::Find(kButtonColorPath)->Instantiate(At("")).GetComponent<ButtonColor>();
  swatch.SetColor(TypeColor::_default);
  EXPECT_EQ(swatch.swatch->color, (Color{1, 1, 1, 1}));
  EXPECT_TRUE(swatch.notIcon->ActiveSelf());
  // The same swatch is painted a second time, so the icon switched on by the default colour has to
  // be switched off again. The pairs ff, 8b and 54 give 255, 139 and 84, and the trailing a is
  // dropped.
  swatch.SetColor(TypeColor::_ff8b54a);
  EXPECT_EQ(swatch.swatch->color, (Color{1, 139 / 255.0f, 84 / 255.0f, 1}));
  EXPECT_FALSE(swatch.notIcon->ActiveSelf());
}

TEST(SwatchHex, ReadsPairsOfHexDigitsAndIgnoresWhatFollowsTheSixth) {
  struct Case {
    const char* hex;
    int r, g, b;
  };
  const Case cases[] = {
      {"ff8b54a", 255, 139, 84}, {"ff8b54", 255, 139, 84}, {"000000", 0, 0, 0},
      {"FFD05A", 255, 208, 90},  {"221d25", 34, 29, 37},   {"0a0b0c99", 10, 11, 12},
  };
  for (const Case& c : cases) {
    const Color colour = ButtonColor::GetColorFromString(c.hex);
    // Alpha is compared as well: the 99 at the end of "0a0b0c99" must not be read as transparency.
    EXPECT_EQ((std::vector{colour.r, colour.g, colour.b, colour.a}),
              (std::vector{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f}))
        << c.hex;
  }
  EXPECT_EQ(ButtonColor::HexToDec("7f"), 127);
  EXPECT_EQ(ButtonColor::HexToDec("a"), 10);
  // HexToDec converts the whole string it is given, so the split into pairs and the cut after six
  // digits belong to GetColorFromString.
  EXPECT_EQ(ButtonColor::HexToDec("ff8b54"), 0xff8b54);
}

}  // namespace
}  // namespace glimmora
