/*
 * Checks the conversions between numbers and text in both directions. Fixed cases pin the exact
 * spelling, and pseudo-random floats then go out through ShortestText and back through
 * ParseFloatText, so the writer and the reader are held to each other. ParseNumber is tried with
 * double, float and int targets on good and malformed text.
 */
#include "engine/core/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

namespace glimmora {
namespace {

TEST(NumberText, ShortestTextPicksTheShorterNotation) {
  const struct {
    float value;
    // The fewest characters win: 0.0001 takes six but 1e-04 five, while 100 beats 1e+02.
    const char* text;
  } cases[] = {{0.1f, "0.1"},     {100.0f, "100"},      {1e10f, "1e+10"},     {1e-5f, "1e-05"},
               {0.0001f, "1e-04"}, {123456.0f, "123456"}, {1234567.0f, "1234567"}, {-2.5f, "-2.5"},
               {0.0f, "0"},        {3.4028235e38f, "3.4028235e+38"}, {1e-45f, "1e-45"}};
  for (const auto& c : cases) EXPECT_EQ(ShortestText(c.value), c.text) << c.text;
}

// Every float's text reads back as the same float, and no shorter text would.
TEST(NumberText, ShortestTextRoundTripsRandomFloats) {
  std::mt19937 random(7);
  for (int i = 0; i < 20000; ++i) {
    const std::uint32_t bits = random();
    float value;
    // Copying raw bits reaches tiny and huge exponents that a uniform range would hardly hit.
    std::memcpy(&value, &bits, sizeof value);
    // NaN doesn't equal itself, so the comparison below would fail for it.
    if (!std::isfinite(value)) continue;
    const std::string text = ShortestText(value);
    float back = 0;
    ASSERT_TRUE(ParseFloatText(text, back)) << text;
    EXPECT_EQ(back, value) << text;
  }
}

TEST(NumberText, ShortestDoubleIsTheShortFormUnlessItMissesTheFloat) {
  // Plain widening would give about 0.10000000149 instead of 0.1.
  EXPECT_EQ(ShortestDouble(0.1f), 0.1);
  EXPECT_EQ(ShortestDouble(7.038531e-26f), static_cast<double>(7.038531e-26f));
}

TEST(NumberText, ParseNumberReadsWholeTextsOnly) {
  const struct {
    const char* text;
    bool ok;
    double value;
  } cases[] = {{"2.5", true, 2.5}, {"-0.25", true, -0.25}, {"1e3", true, 1000}, {"", false, 0},
               {"2.5s", false, 0}, {" 2", false, 0},     {"+2", false, 0},    {"1e999", false, 0}, {"1e-999", false, 0},
               {"abc", false, 0}};
  for (const auto& c : cases) {
    double asDouble = -1;
    float asFloat = -1;
    EXPECT_EQ(ParseNumber(c.text, asDouble), c.ok) << c.text;
    EXPECT_EQ(ParseNumber(c.text, asFloat), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(asDouble, c.value) << c.text;
      EXPECT_EQ(asFloat, static_cast<float>(c.value)) << c.text;
    }
  }
  int whole = 0;
  EXPECT_TRUE(ParseNumber("42", whole));
  EXPECT_EQ(whole, 42);
  // Stopping at the point and returning 4 would break the whole-text rule.
  EXPECT_FALSE(ParseNumber("4.2", whole));
}

}  // namespace
}  // namespace glimmora
