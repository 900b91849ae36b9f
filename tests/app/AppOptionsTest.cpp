/*
 * Feeds argument lists to ParseAppOptions and checks either the filled options or the wording of
 * the refusal, then checks the list RestartArgs builds for a run that continues a script. The two
 * sides meet at the end, where a rebuilt list is parsed again and must yield the line to continue
 * at. The wordings are compared as text, so a changed message needs a changed table here.
 */
#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include "app/automation/RestartArgs.h"

namespace glimmora {
namespace {

// ParseAppOptions takes its message by reference, so a caller that only wants to know whether
// parsing succeeded gets a local string to throw away.
std::optional<AppOptions> Parse(const std::vector<std::string>& args, std::string* error = nullptr) {
  std::string ignored;
  return ParseAppOptions(args, error ? *error : ignored);
}

TEST(AppOptions, ReadsEveryOption) {
  const std::optional<AppOptions> options =
      Parse({"--headless", "--data-dir", "d", "--system-language", "pt_BR", "--seed", "42", "--clock",
             "2024-03-01T09:30:00", "--script", "s.scenario", "--out", "o", "--dump-tree", "--dump-prefs", "--size",
             "720x1280", "--network", "off", "--consent", "no", "--remote-config", "http://127.0.0.1:8/c",
             "--dump-analytics"});
  ASSERT_TRUE(options);
  EXPECT_TRUE(options->headless);
  EXPECT_EQ(options->dataDir, "d");
  EXPECT_EQ(options->systemLanguage, "pt_BR");
  EXPECT_EQ(options->seed, 42u);
  ASSERT_TRUE(options->clock);
  EXPECT_EQ(FormatLocalTime(*options->clock), "2024-03-01T09:30:00");
  EXPECT_EQ(options->script, "s.scenario");
  EXPECT_EQ(options->outDir, "o");
  EXPECT_TRUE(options->dumpTree && options->dumpPrefs && options->dumpAnalytics);
  EXPECT_EQ(options->size, (PixelSize{720, 1280}));
  EXPECT_EQ(options->network, false);
  EXPECT_EQ(options->consent, "no");
  EXPECT_EQ(options->remoteConfig, "http://127.0.0.1:8/c");
  // --frames is left out of the list above because the parser refuses it beside --script, so it
  // has to stay unset.
  EXPECT_FALSE(options->frames);

  const std::optional<AppOptions> defaults = Parse({});
  ASSERT_TRUE(defaults);
  EXPECT_FALSE(defaults->headless);
  EXPECT_EQ(defaults->outDir, "out");
  EXPECT_EQ(defaults->size, (PixelSize{540, 960}));
  EXPECT_FALSE(defaults->network);
}

TEST(AppOptions, RejectsBadOptionsWithTheReason) {
  // The row that pairs --frames with --script also passes --headless, since --script without it is
  // refused for a different reason and the clash would not be the one reported.
  const struct {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--fast"}, "unknown option --fast"},
      {{"--data-dir"}, "--data-dir needs a value"},
      {{"--seed", "-1"}, "--seed needs a whole number, not \"-1\""},
      {{"--frames", "ten"}, "--frames needs a whole number of frames, not \"ten\""},
      {{"--size", "540"}, "--size needs WIDTHxHEIGHT in pixels, such as 540x960, not \"540\""},
      {{"--size", "0x960"}, "--size needs WIDTHxHEIGHT"},
      {{"--clock", "2024-03-01 09:30:00"}, "--clock needs a local time YYYY-MM-DDTHH:MM:SS"},
      {{"--network", "maybe"}, "--network needs on or off, not \"maybe\""},
      {{"--consent", "later"}, "--consent needs ask, yes or no, not \"later\""},
      {{"--remote-config", ""}, "--remote-config needs an http(s) URL, a file path or none"},
      {{"--script", "s"}, "--script runs headless: add --headless"},
      {{"--headless", "--script", "s", "--frames", "5"}, "--frames and --script cannot be used together"},
      {{"--headless", "--continue-at-line", "3"}, "--continue-at-line is only for a restarted --script run"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Parse(c.args, &error)) << c.error;
    // rfind from position 0 can match at the very start only, so each expected text is a prefix:
    // "--size needs WIDTHxHEIGHT" passes whatever follows it in the message.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
}

TEST(RestartArgs, SameOptionsContinuingAtTheLineWithTheClockWhereItIs) {
  const std::vector<std::string> first{"--headless", "--data-dir", "--clock", "--script", "s.scenario",
                                       "--clock",    "2024-03-01T09:30:00"};
  // 65 seconds after the clock in the first list, so a start time carried over unchanged would
  // show.
  const std::optional<LocalTime> now = ParseLocalTime("2024-03-01T09:31:05");
  const std::vector<std::string> second = RestartArgs(first, 12, now);
  // The data folder's odd name is a value, not an option: it stays.
  EXPECT_EQ(second, (std::vector<std::string>{"--headless", "--data-dir", "--clock", "--script", "s.scenario",
                                              "--clock", "2024-03-01T09:31:05", "--continue-at-line", "12"}));

  // Restarting a restarted run replaces the line; without a fixed clock none is added.
  const std::vector<std::string> third = RestartArgs({"--headless", "--script", "s", "--continue-at-line", "12"}, 20,
                                                     std::nullopt);
  EXPECT_EQ(third, (std::vector<std::string>{"--headless", "--script", "s", "--continue-at-line", "20"}));
  std::string error;
  // The rebuilt list must be acceptable to the parser: --continue-at-line is refused without
  // --script, so RestartArgs has to keep that option too.
  const std::optional<AppOptions> reparsed = ParseAppOptions(third, error);
  ASSERT_TRUE(reparsed) << error;
  EXPECT_EQ(reparsed->continueAtLine, 20);
}

}  // namespace
}  // namespace glimmora
