/*
 * Checks how scenario text becomes a list of commands, and how bad text or unsuitable files are
 * turned away. Good scripts go through Parse and are compared field by field; bad ones go to
 * ParseScenario or LoadScenario, which return nothing and fill in a message with the file, the
 * line and the reason. Line numbers count every line of the text, since restarts and error
 * messages refer to them.
 */
#include "app/automation/ScenarioScript.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/WallClock.h"
#include "tests/testkit/TempDir.h"

namespace glimmora {
namespace {

// When parsing fails, the parser's message is recorded and an empty script returned, so the
// caller's check of the command count stops the test instead of an empty optional being read.
ScenarioScript Parse(std::string_view text) {
  std::string error;
  std::optional<ScenarioScript> script = ParseScenario(text, "s.scenario", error);
  EXPECT_TRUE(script) << error;
  return script.value_or(ScenarioScript{});
}

TEST(ScenarioScript, ReadsArgumentsCommentsAndTextToTheEndOfTheLine) {
  const ScenarioScript script = Parse(
      "# a comment line\n"
      "\n"
      "   wait 1.5   # a trailing comment\n"
      "tap HomePanel/*/buttonPlay\r\n"
      "drag Grid/item_3 -120 40.5 0.25\n"
      "expect-text Title/label  Hello,   world  \n"
      "expect-text Title/label Level#3\n"
      "set-pref name string Ana Sofia\n"
      "set-pref-unflushed gems int -12\n"
      "set-pref volume float 0.5\n"
      "expect-pref name Ana Sofia\n"
      "clock 2024-03-01T09:30:00\n"
      "restart\n");
  ASSERT_EQ(script.commands.size(), 11u);
  const std::vector<ScenarioCommand>& c = script.commands;

  EXPECT_EQ(c[0].verb, ScenarioVerb::Wait);
  EXPECT_EQ(c[0].line, 3);
  EXPECT_DOUBLE_EQ(c[0].seconds, 1.5);
  // This line ends in a carriage return and a line feed; neither may become part of the path.
  EXPECT_EQ(c[1].target, "HomePanel/*/buttonPlay");
  EXPECT_EQ(c[2].verb, ScenarioVerb::Drag);
  EXPECT_EQ(c[2].point, (Vec2{-120, 40.5f}));
  EXPECT_DOUBLE_EQ(c[2].seconds, 0.25);
  EXPECT_EQ(c[3].text, "Hello,   world");  // inner blanks kept, outer ones trimmed
  EXPECT_EQ(c[4].text, "Level#3");         // '#' inside a word is no comment
  EXPECT_EQ(c[5].value, PrefsValue(std::string("Ana Sofia")));
  EXPECT_EQ(c[6].verb, ScenarioVerb::SetPrefUnflushed);
  EXPECT_EQ(c[6].value, PrefsValue(-12));
  EXPECT_EQ(c[7].value, PrefsValue(0.5f));
  EXPECT_EQ(c[8].text, "Ana Sofia");
  EXPECT_EQ(c[9].clock, ParseLocalTime("2024-03-01T09:30:00")->unixSeconds);
  EXPECT_EQ(c[10].verb, ScenarioVerb::Restart);
  EXPECT_EQ(c[10].line, 13);
}

TEST(ScenarioScript, BadLinesFailWithTheirNumberAndWhatIsWrong) {
  // The limits of wait and frames agree: 36000 frames of 1/60 s are 600 s. The rows with 1e308,
  // inf and nan are there because number parsers commonly accept them, so the range check must
  // refuse them. The label followed only by a comment counts as having no text, since the comment
  // is removed first.
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"frames 1\nfly away\n", "scenario s.scenario:2: unknown command \"fly\""},
      {"wait\n", "scenario s.scenario:1: wait: missing SECONDS (usage: wait SECONDS)"},
      {"wait -1\n", "wait: SECONDS must be a number of seconds from 0 to 600, not \"-1\""},
      {"wait 1e308\n", "wait: SECONDS must be a number of seconds from 0 to 600, not \"1e308\""},
      {"drag a 1 1 inf\n", "drag: SECONDS must be a number of seconds from 0 to 600, not \"inf\""},
      {"frames 2.5\n", "frames: N must be a whole number of frames from 0 to 36000, not \"2.5\""},
      {"frames 2147483647\n", "frames: N must be a whole number of frames from 0 to 36000"},
      {"key NoSuchKey\n", "key: NAME must be a key name as SDL spells it"},
      {"frames 1\nwait 1\x1B\n", "scenario s.scenario:2: not a text file (it holds the control byte 0x1B)"},
      {"frames 2 3\n", "frames: unexpected \"3\" (usage: frames N)"},
      {"tap-at 10\n", "tap-at: missing Y"},
      {"tap a//b\n", "tap: PATH must be node names separated by '/'"},
      {"expect-text label\n", "expect-text: missing TEXT"},
      {"expect-text label # only a comment\n", "expect-text: missing TEXT"},
      {"set-pref k bool 1\n", "the type must be int, float or string, not \"bool\""},
      {"set-pref k int 1.5\n", "VALUE must be a whole number, not \"1.5\""},
      {"set-pref k float nan\n", "VALUE must be a number, not \"nan\""},
      {"screenshot ../escape\n", "screenshot: NAME must be a file name"},
      {"clock 2024-02-30T10:00:00\n", "the time must be an existing local time"},
      {"expect-event {\"name\": \n", "expect-event: the event must be a JSON object"},
      {"expect-no-event [1]\n", "expect-no-event: the event must be a JSON object"},
      {"\n\n\nrestart now\n", "scenario s.scenario:4: restart: unexpected \"now\""},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseScenario(c.text, "s.scenario", error)) << c.text;
    // The expected text may stand anywhere in the message, so most rows leave out the file and
    // line and give only the reason.
    EXPECT_NE(error.find(c.error), std::string::npos) << "script: " << c.text << "\nerror: " << error;
  }
}

TEST(ScenarioScript, KeyNamesAreSpelledAsTheGameHearsThem) {
  const ScenarioScript script = Parse("key h\nkey return\n");
  ASSERT_EQ(script.commands.size(), 2u);
  // The script may write a key in any case, but the command stores SDL's own spelling, so "h"
  // becomes "H".
  EXPECT_EQ(script.commands[0].target, "H");
  EXPECT_EQ(script.commands[1].target, "Return");
}

TEST(ScenarioScript, FilesThatAreNoScenarioAreRefusedWithoutReadingThemWhole) {
  testkit::TempDir dir;
  const std::string large = (dir / "large.scenario").string();
  // One byte over the limit, 1048577 in all. Being nothing but '#', it would read as a single
  // comment line, so only its size can get it refused.
  std::ofstream(large) << std::string((1 << 20) + 1, '#');
  const std::string binary = (dir / "binary.scenario").string();
  std::ofstream(binary) << std::string("frames 1\n\0\0\x89PNG", 15);
  // /dev/zero never ends and has no useful file size, so the limit must apply while reading; a
  // check of the size beforehand would not stop it.
  const struct {
    std::string file;
    const char* error;
  } cases[] = {
      {"/dev/zero", "scenario /dev/zero: larger than 1 MiB"},
      {large, "larger than 1 MiB, which no scenario is"},
      {binary, "binary.scenario:2: not a text file (it holds the control byte 0x00)"},
      {dir.Path().string(), "cannot be read"},
      {(dir / "missing.scenario").string(), "cannot be read"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(LoadScenario(c.file, error)) << c.file;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.file << ": " << error;
  }
}

}  // namespace
}  // namespace glimmora
