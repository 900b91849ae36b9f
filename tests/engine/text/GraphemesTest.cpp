// Cutting text between whole characters as a reader sees them.
#include "engine/text/Graphemes.h"

#include <gtest/gtest.h>

#include <string>

namespace glimmora {
namespace {

const std::string kFamily = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";  // man ZWJ woman ZWJ girl
const std::string kWaveDarkSkin = "\xF0\x9F\x91\x8B\xF0\x9F\x8F\xBF";                               // hand + skin tone
const std::string kFlagFrance = "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7";                                 // two regional indicators
const std::string kFlagJapan = "\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5";

TEST(Graphemes, CutsFallBetweenWholeCharacters) {
  const struct {
    std::string text;
    std::size_t limit;
    std::string first;
    std::size_t count;  // clusters in the whole text
  } cases[] = {
      {"Zoe", 2, "Zo", 3},
      {"ab" + kFamily + "c", 3, "ab" + kFamily, 4},
      {"abc" + kFamily, 3, "abc", 4},  // no dangling joiner, no lone member
      {kWaveDarkSkin + "x", 1, kWaveDarkSkin, 2},
      {kFlagFrance + kFlagJapan, 1, kFlagFrance, 2},
      {"ne\xCC\x81s", 2, "ne\xCC\x81", 3},                                  // e + combining acute
      {"\xE0\xA4\x95\xE0\xA5\x8D\xE0\xA4\xB7\xE0\xA4\xBE", 1, "\xE0\xA4\x95\xE0\xA5\x8D\xE0\xA4\xB7\xE0\xA4\xBE", 1},  // Devanagari kssa: k + virama + ss + aa
      {"\xE0\xB8\x81\xE0\xB8\xB5\xE0\xB9\x88\xE0\xB8\x99", 1, "\xE0\xB8\x81\xE0\xB8\xB5\xE0\xB9\x88", 2},  // Thai: base + vowel + tone mark, then a letter
      {"\xE2\x9D\xA4\xEF\xB8\x8F!", 1, "\xE2\x9D\xA4\xEF\xB8\x8F", 2},      // heart + emoji variation selector
      {"a\r\nb", 2, "a\r\n", 3},
      {"\xFF\xFE" "a", 1, "\xFF", 3},                                       // bad bytes are one character each
      {"", 5, "", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FirstGraphemes(c.text, c.limit), c.first) << c.text;
    EXPECT_EQ(CountGraphemes(c.text, 100), c.count) << c.text;
  }
  EXPECT_EQ(LastGraphemeStart("ab" + kFamily), 2u);
  EXPECT_EQ(CountGraphemes(std::string(1000000, 'x'), 10), 10u) << "counting stops at the limit";
}

}  // namespace
}  // namespace glimmora
