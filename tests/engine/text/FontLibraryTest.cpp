/*
 * Checks how a font manifest is parsed and how text is laid out when its fonts fall short. One
 * manifest serves all the tests: its "body" chain starts with a missing face and goes on to an
 * installed one, while its "broken" chain has no installed face. The tests count logged errors as
 * closely as results, since a problem should be reported once and not with each layout.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/text/TextTestSupport.h"

namespace glimmora {
namespace {

// A manifest whose body chain starts with a face that is not installed.
constexpr const char* kMissingFirst = R"({
  "folders": [".", "/usr/share/fonts/truetype/noto"],
  "faces": [
    {"id": "gone", "file": "NoSuchFace-Regular.ttf", "scripts": ["Latn"]},
    {"id": "noto-sans", "file": "NotoSans-Regular.ttf", "scripts": ["Latn"]},
    {"id": "also-gone", "file": "AlsoMissing.ttf"}
  ],
  "chains": {"body": ["gone", "noto-sans"], "broken": ["also-gone"]}
})";

TEST(FontManifest, ReadsFacesAndChainsAndRejectsBrokenManifests) {
  std::optional<FontManifest> manifest = FontManifest::Parse(kMissingFirst, "/content/Fonts");
  ASSERT_TRUE(manifest);
  // Paths compare part by part, so "/content/Fonts/./a.ttf" would not be equal; the dot has to be
  // resolved away.
  EXPECT_EQ(manifest->folders.front() / "a.ttf", std::filesystem::path("/content/Fonts/a.ttf"));  // "." is its own folder
  ASSERT_EQ(manifest->faces.size(), 3u);
  EXPECT_EQ(manifest->faces[1].scripts, std::vector<std::string>{"Latn"});
  // Both chains are kept though "broken" names a file that is not installed: parsing does not look
  // for the font files.
  ASSERT_EQ(manifest->chains.size(), 2u);
  // Chains hold indices into faces, in the order they are tried.
  EXPECT_EQ(manifest->chains[0].faces, (std::vector<int>{0, 1}));

  const char* broken[] = {
      "not json",
      R"({"faces": [], "chains": {}})",
      R"({"faces": [{"id": "a"}], "chains": {"body": ["a"]}})",
      R"({"faces": [{"id": "a", "file": "a.ttf"}], "chains": {"body": ["b"]}})",
  };
  for (const char* text : broken) {
    // A fresh capture for each text, so one error is expected every time.
    LogCapture log;
    EXPECT_FALSE(FontManifest::Parse(text, "/")) << text;
    EXPECT_EQ(log.CountErrors(), 1) << text;
  }
  LogCapture log;
  EXPECT_FALSE(FontManifest::Load("/no/such/fonts.json"));
  EXPECT_EQ(log.CountErrors(), 1);
}

TEST(FontLibrary, MissingFaceLogsOnceAndTheNextFaceDraws) {
  TextEngine engine(*FontManifest::Parse(kMissingFirst, "/nowhere"));
  LogCapture log;
  // The second text would log again if the failed face were not remembered.
  for (const char* text : {"Hello", "World"}) {
    auto layout = engine.Layout(text, TextStyle{}, Vec2{});
    ASSERT_EQ(layout->glyphs.size(), 5u);
    for (const PlacedGlyph& glyph : layout->glyphs) {
      EXPECT_EQ(engine.Fonts().GetFont(glyph.font).Info().id, "noto-sans");
      EXPECT_NE(glyph.glyph, 0u);
    }
  }
  // "also-gone" is missing too, but it is not in the body chain and adds no error.
  EXPECT_EQ(log.CountErrors(), 1);
  EXPECT_TRUE(log.Contains("gone"));
}

TEST(FontLibrary, UnknownChainMissingGlyphOrNoFontAtAllDrawWhatTheyCan) {
  TextEngine engine(*FontManifest::Parse(kMissingFirst, "/nowhere"));
  LogCapture log;
  TextStyle style;
  auto boxes = engine.Layout("a你你", style, Vec2{});  // no face here has Han characters
  ASSERT_EQ(boxes->glyphs.size(), 3u);
  EXPECT_EQ(boxes->glyphs[1].glyph, 0u);  // the missing-glyph box
  EXPECT_TRUE(log.Contains("U+4F60"));
  // Errors so far include the missing face, so the next check counts from here: 你 is already
  // reported and only 好 is new.
  const int errors = log.CountErrors();
  engine.Layout("你好", style, Vec2{});
  EXPECT_EQ(log.CountErrors(), errors + 1) << "each missing character is reported once";

  style.font = "fancy";
  EXPECT_EQ(engine.Layout("Hi", style, Vec2{})->quads.size(), 2u);  // drawn with the first chain
  EXPECT_TRUE(log.Contains("fancy"));

  style.font = "broken";
  auto nothing = engine.Layout("Hi", style, Vec2{100, 50});
  EXPECT_TRUE(nothing->quads.empty());
  // Even with no font to draw with, the layout still has its one line.
  EXPECT_EQ(nothing->lines.size(), 1u);
}

}  // namespace
}  // namespace glimmora
