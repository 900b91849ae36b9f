#pragma once
// The game's command line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/AppShell.h"
#include "engine/platform/WallClock.h"

namespace glimmora {

struct AppOptions {
  bool headless = false;
  std::string dataDir;  // empty: the default persistent data folder
  std::string systemLanguage;
  std::optional<unsigned long long> seed;
  std::optional<LocalTime> clock;  // the wall clock's start; none: the system clock
  std::string script;              // a scenario to run (headless only)
  std::string outDir = "out";      // screenshots, dumps, exported pictures of headless runs
  bool dumpTree = false;
  bool dumpPrefs = false;
  bool dumpAnalytics = false;
  std::optional<int> frames;  // none: headless runs 60 frames, the window runs until closed
  PixelSize size{540, 960};
  std::optional<bool> network;  // act as online (true) or offline; none: ask the system
  bool help = false;
  // "ask", "yes" or "no"; empty: ask, or yes for a --script run.
  std::string consent;
  // An http(s) URL, a file path or "none"; empty: the deployment settings, or none for --script.
  std::string remoteConfig;
  // Internal: a scenario restarted by its `restart` command continues at this script line.
  int continueAtLine = 0;
};

// The internal option a restarted scenario gets (see AppOptions::continueAtLine).
inline constexpr const char* kContinueAtLineOption = "--continue-at-line";

// True for the options followed by a value ("--data-dir DIR").
bool OptionTakesValue(std::string_view option);

// Parses argv (without the program name); on a bad option returns none and sets `error`.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error);
const char* AppUsage();

}  // namespace glimmora
