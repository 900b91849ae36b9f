// Faces cut into pieces by character range (the browser fetches each piece on demand): a text
// asks for the pieces that hold its characters and no others, waits blank for them, and draws
// once they are in, each piece a face of its own.
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/AssetPackages.h"
#include "engine/core/Log.h"
#include "tests/engine/text/TextTestSupport.h"
#include "tests/testkit/TempDir.h"

namespace glimmora {
namespace {

TEST(FontManifest, ReadsTheRangesAFaceHolds) {
  auto parse = [](const std::string& ranges) {
    return FontManifest::Parse(R"({"faces": [{"id": "a", "file": "a.ttf", "ranges": )" + ranges + R"(}],
                                   "chains": {"body": ["a"]}})",
                               "/");
  };
  const std::optional<FontManifest> manifest = parse(R"("3400-4DBF 4e00 AC00-D7A3 1F600-1F64F")");
  ASSERT_TRUE(manifest);
  const FontFaceInfo& face = manifest->faces[0];
  ASSERT_EQ(face.ranges.size(), 4u);
  struct Case {
    char32_t c;
    bool held;
  };
  for (const Case& test : std::vector<Case>{{0x33FF, false}, {0x3400, true}, {0x4DBF, true}, {0x4DC0, false},
                                            {0x4E00, true}, {0x4E01, false}, {0xD7A3, true}, {0x1F600, true},
                                            {0x1F650, false}, {'A', false}}) {
    EXPECT_EQ(face.MayHold(test.c), test.held) << std::hex << static_cast<unsigned>(test.c);
  }
  EXPECT_TRUE(FontFaceInfo{}.MayHold('A')) << "a face without ranges may hold anything";

  for (const char* broken : {R"("")", R"("4E00-3400")", R"("4E00 4E00")", R"("3400-4DBF 4000")", R"("4E00,4E01")",
                             R"("XYZ")", R"("110000")", R"(["4E00"])"}) {
    LogCapture log;
    EXPECT_FALSE(parse(broken)) << broken;
    EXPECT_EQ(log.CountErrors(), 1) << broken;
  }
}

// Hangul in two pieces, the ideographs in one, emoji in one, each its own package; the files
// are not there until their package lands.
constexpr const char* kManifest = R"({
  "folders": [".", "/usr/share/fonts/truetype/noto"],
  "faces": [
    {"id": "noto-sans", "file": "NotoSans-Regular.ttf", "scripts": ["Latn"]},
    {"id": "hangul-1", "file": "Hangul1.otf", "scripts": ["Hang"], "ranges": "AC00-B7FF"},
    {"id": "hangul-2", "file": "Hangul2.otf", "scripts": ["Hang"], "ranges": "B800-D7A3"},
    {"id": "ideographs", "file": "Ideographs.otf", "scripts": ["Hani"], "ranges": "4E00-9FFF"},
    {"id": "emoji", "file": "Emoji.ttf", "scripts": ["Zsye"], "ranges": "1F300-1F5FF"}
  ],
  "chains": {"body": ["noto-sans", "hangul-1", "hangul-2", "ideographs", "emoji"]}
})";

class FontPieces : public ::testing::Test {
 protected:
  struct Piece {
    const char* package;
    const char* file;
    const char* source;
  };
  static constexpr Piece kPieces[] = {
      {"hangul-1", "Hangul1.otf", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"},
      {"hangul-2", "Hangul2.otf", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"},
      {"ideographs", "Ideographs.otf", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"},
      {"emoji", "Emoji.ttf", "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"},
  };

  FontPieces() { Reset(); }

  // No piece has arrived or been asked for.
  void Reset() {
    packages.Clear();
    fetched.clear();
    for (const Piece& piece : kPieces) {
      packages.AddPackage(piece.package, AssetPackages::Delivery::OnDemand, {(dir.Path() / piece.file).string()});
    }
    packages.SetFetcher([this](const std::string& name) { fetched.insert(name); });
  }
  ~FontPieces() override { packages.Clear(); }

  // Every asked-for piece lands (its whole source font stands in for it).
  void ArriveAll() {
    for (const Piece& piece : kPieces) {
      if (!fetched.count(piece.package)) continue;
      std::filesystem::create_symlink(piece.source, dir.Path() / piece.file);
      packages.MarkArrived(piece.package);
    }
  }

  testkit::TempDir dir;
  AssetPackages& packages = AssetPackages::Main();
  std::set<std::string> fetched;
  TextEngine MakeEngine() const { return TextEngine(*FontManifest::Parse(kManifest, dir.Path())); }
  TextEngine engine = MakeEngine();
};

TEST_F(FontPieces, ATextAsksForThePiecesHoldingItsCharactersOnly) {
  struct Case {
    const char* text;
    std::set<std::string> pieces;
  };
  const Case cases[] = {
      {"Mia", {}},
      {"\uAE40", {"hangul-1"}},                                  // 김
      {"\uD7A3", {"hangul-2"}},                                  // 힣
      {"\uAE40\uD7A3", {"hangul-1", "hangul-2"}},                // one name, two pieces
      {"Mi \u9F98", {"ideographs"}},                             // 龘 in a Latin name
      {"\U0001F338", {"emoji"}},                                 // 🌸: emoji have no script of their own
      {"\U0001F44B\U0001F3FD", {"emoji"}},                       // 👋🏽: the skin tone waits with its hand
  };
  for (const Case& test : cases) {
    Reset();
    TextEngine fresh = MakeEngine();
    LogCapture log;
    fresh.Layout(test.text, TextStyle{}, Vec2{});
    EXPECT_EQ(fetched, test.pieces) << test.text;
    EXPECT_EQ(log.CountErrors(), 0) << test.text << ": " << (log.Errors().empty() ? "" : log.Errors().front());
  }
}

TEST_F(FontPieces, ANameMixingPiecesWaitsBlankThenDrawsEachFromItsPiece) {
  const std::string name = "Mi\uAE40\uD7A3\u9F98\U0001F338\U0001F44B\U0001F3FD";  // Mi김힣龘🌸👋🏽
  LogCapture log;
  auto waiting = engine.Layout(name, TextStyle{}, Vec2{});
  EXPECT_EQ(waiting->quads.size(), 2u) << "the Latin letters draw, the rest waits blank (no boxes)";
  EXPECT_EQ(fetched, (std::set<std::string>{"hangul-1", "hangul-2", "ideographs", "emoji"}));

  ArriveAll();
  auto drawn = engine.Layout(name, TextStyle{}, Vec2{});
  ASSERT_EQ(drawn->glyphs.size(), 7u) << "M, i, 김, 힣, 龘, 🌸 and the waving hand with its skin tone as one";
  std::vector<std::string> faces;
  for (const PlacedGlyph& glyph : drawn->glyphs) {
    EXPECT_NE(glyph.glyph, 0u);
    faces.push_back(engine.Fonts().GetFont(glyph.font).Info().id);
  }
  EXPECT_EQ(faces, (std::vector<std::string>{"noto-sans", "noto-sans", "hangul-1", "hangul-2", "ideographs", "emoji", "emoji"}));
  EXPECT_EQ(log.CountErrors(), 0) << (log.Errors().empty() ? "" : log.Errors().front());
}

}  // namespace
}  // namespace glimmora
