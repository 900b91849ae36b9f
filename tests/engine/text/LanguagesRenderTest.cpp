/*
 * Lays out one line of text per language with a shared text engine, checks the glyphs of every
 * layout, and draws them all into a single picture saved as a PNG. The table of lines drives the
 * loop: each entry is laid out in a box one row high, checked and blitted, and then the row
 * position moves down. An outlined title fills the last row before the picture is encoded and
 * written to the output folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>

#include "engine/text/TextBlit.h"
#include "tests/engine/text/TextTestSupport.h"

namespace glimmora {
namespace {

struct LanguageLine {
  const char* language;
  const char* text;
};

// "Unlock" and a short greeting in each of the game's languages.
constexpr LanguageLine kLines[] = {
    {"en", "Unlock — Hello, welcome to the show!"},
    {"ar", "فتح القفل — أهلاً وسهلاً بكِ!"},
    {"zh-Hans", "解锁 — 你好，欢迎光临！"},
    {"fr", "Déverrouiller — Bonjour, ça va très bien !"},
    {"de", "Freischalten — Grüß dich, schöne Straße!"},
    {"it", "Sblocca — Ciao, è più bello così!"},
    {"ja", "ロック解除 — こんにちは、ようこそ！"},
    {"ko", "잠금 해제 — 안녕하세요, 환영합니다!"},
    {"pt", "Desbloquear — Olá, tudo bem? Não há pressa."},
    {"ru", "Разблокировать — Привет, добро пожаловать!"},
    {"es", "Desbloquear — ¡Hola, bienvenida, señorita!"},
    {"th", "ปลดล็อก — สวัสดีค่ะ ยินดีที่ได้รู้จัก"},
    {"vi", "Mở khóa — Xin chào, rất vui được gặp bạn!"},
    {"hi", "अनलॉक करें — नमस्ते, कितने सुंदर कपड़े!"},
};

// Creates the folder as well as naming it, because an ofstream does not make missing folders. A
// folder that already exists is accepted, so repeated runs can use the same one.
std::filesystem::path OutputFolder() {
  const char* out = std::getenv("GLIMMORA_TEST_OUT");
  std::filesystem::path folder = out ? std::filesystem::path(out) : std::filesystem::temp_directory_path() / "glimmora-text";
  std::filesystem::create_directories(folder);
  return folder;
}

using LanguagesRenderTest = TextTest;

TEST_F(LanguagesRenderTest, EveryLanguageShapesWithoutMissingGlyphsIntoOnePicture) {
  constexpr int kLineHeight = 56;
  constexpr int kMargin = 16;
  // One row for each of the 14 languages plus one for the title: 2 * 16 + 56 * 15 = 872 pixels
  // high.
  Image picture(900, kMargin * 2 + kLineHeight * (std::size(kLines) + 1));
  std::fill(picture.pixels.begin(), picture.pixels.end(), 255);

  int y = kMargin;
  for (const LanguageLine& line : kLines) {
    TextStyle style = Style(30, line.language);
    style.color = Color{0.1f, 0.1f, 0.2f, 1};
    if (std::string_view(line.language) == "ar") style.horizontalAlign = HorizontalAlign::Right;
    auto layout = engine.Layout(line.text, style, Vec2{picture.width - 2.0f * kMargin, kLineHeight});
    // A second line would spill into the next language's row. The fatal assert ends the test here,
    // before the picture is written.
    ASSERT_EQ(layout->lines.size(), 1u) << line.language;
    for (const PlacedGlyph& glyph : layout->glyphs) {
      // Glyph 0 is the font's own missing-glyph shape, and cluster is the byte offset of the
      // character in the line's text.
      EXPECT_NE(glyph.glyph, 0u) << line.language << ": missing glyph for byte " << glyph.cluster;
      EXPECT_GE(glyph.font, 0) << line.language;
    }
    EXPECT_FALSE(layout->quads.empty()) << line.language;
    if (std::string_view(line.language) == "ar") {  // read from the right: the first letter is rightmost
      auto first = std::find_if(layout->glyphs.begin(), layout->glyphs.end(),
                                [](const PlacedGlyph& g) { return g.cluster == 0; });
      // This has to be fatal, since the loop below reads through the iterator.
      ASSERT_NE(first, layout->glyphs.end());
      for (const PlacedGlyph& glyph : layout->glyphs) EXPECT_LE(glyph.x, first->x);
    }
    BlitText(picture, *layout, engine.Atlas(), Vec2{kMargin, static_cast<float>(y)});
    y += kLineHeight;
  }

  // A title in the rounded face with an outline, as the game's headings are drawn.
  TextStyle title = Style(40, "en");
  // By now y is 16 + 14 * 56 = 800, the top of the row kept for this title.
  title.font = "title";
  title.color = Color{1, 0.85f, 0.3f, 1};
  title.outline = OutlineStyle{Color{0.35f, 0.1f, 0.4f, 1}, 0.8f, 0.1f};
  BlitText(picture, *engine.Layout("Grüße! Déjà vu — Tiếng Việt", title, Vec2{0, 0}), engine.Atlas(),
           Vec2{kMargin, static_cast<float>(y)});

  const std::filesystem::path file = OutputFolder() / "text-languages.png";
  const std::vector<std::uint8_t> png = EncodePng(picture);
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the check that it exists.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
  EXPECT_TRUE(std::filesystem::exists(file));
  std::cout << "languages picture: " << file.string() << "\n";
}

}  // namespace
}  // namespace glimmora
