#include <gtest/gtest.h>

#include "engine/assets/AssetPackages.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "tests/engine/text/TextTestSupport.h"
#include "tests/testkit/TempDir.h"

namespace glimmora {
namespace {

// A chain whose Thai face is fetched on demand (as the browser fetches the CJK faces): its file
// is not in the folder yet. The last face is not installed at all: waiting text does not try it.
class LateFont : public ::testing::Test {
 protected:
  LateFont() {
    packages.AddPackage("late-fonts", AssetPackages::Delivery::OnDemand, {(dir.Path() / "LateThai.ttf").string()});
    packages.SetFetcher([this](const std::string& name) { fetched.push_back(name); });
  }
  ~LateFont() override { packages.Clear(); }

  // The file lands and the page says so.
  void Arrive() {
    std::optional<std::vector<std::uint8_t>> bytes = ReadFile("/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf");
    ASSERT_TRUE(bytes);
    ASSERT_TRUE(WriteFileAtomic(dir.Path() / "LateThai.ttf", *bytes));
    packages.MarkArrived("late-fonts");
  }

  testkit::TempDir dir;
  AssetPackages& packages = AssetPackages::Main();
  std::vector<std::string> fetched;
  TextEngine engine{*FontManifest::Parse(R"({
    "folders": [".", "/usr/share/fonts/truetype/noto"],
    "faces": [
      {"id": "noto-sans", "file": "NotoSans-Regular.ttf", "scripts": ["Latn"]},
      {"id": "late-thai", "file": "LateThai.ttf", "scripts": ["Thai"]},
      {"id": "not-here", "file": "NotInstalled.ttf", "scripts": ["Zsye"]}
    ],
    "chains": {"body": ["noto-sans", "late-thai", "not-here"]}
  })", dir.Path())};
};

TEST_F(LateFont, TextWaitsBlankForItsFaceAsksForItOnceAndDrawsWhenItArrives) {
  {
    LogCapture boxes;
    engine.Layout("Hi \u2603", TextStyle{}, Vec2{});  // no face has the snowman
    EXPECT_TRUE(fetched.empty()) << "a face is fetched for its own script only, not tried for any character";
  }
  LogCapture log;
  const std::uint64_t version = engine.FontsVersion();
  for (int i = 0; i < 2; ++i) {
    auto waiting = engine.Layout("Hi สวัสดี", TextStyle{}, Vec2{});
    EXPECT_EQ(waiting->quads.size(), 2u) << "the Latin letters draw, the Thai ones wait (no boxes)";
  }
  EXPECT_EQ(fetched, std::vector<std::string>{"late-fonts"});

  EXPECT_EQ(log.CountErrors(), 0) << (log.Errors().empty() ? "" : log.Errors().front());

  Arrive();
  EXPECT_NE(engine.FontsVersion(), version) << "what was laid out before is laid out again";
  auto drawn = engine.Layout("Hi สวัสดี", TextStyle{}, Vec2{});
  EXPECT_GT(drawn->quads.size(), 5u);
  for (const PlacedGlyph& glyph : drawn->glyphs) EXPECT_NE(glyph.glyph, 0u);
  EXPECT_EQ(log.CountErrors(), 0);
}

}  // namespace
}  // namespace glimmora
