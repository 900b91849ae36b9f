#pragma once
// The game's command line.
#include <optional>
#include <string>
#include <vector>

namespace glimmora {

struct AppOptions {
  bool headless = true;  // the only mode until the window exists
  std::string dataDir;   // empty: the default persistent data folder
  std::string systemLanguage;
  std::optional<unsigned long long> seed;
  int frames = 60;
  bool dumpPrefs = false;
  bool help = false;
};

// Parses argv; on a bad option returns none and sets `error`.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error);
const char* AppUsage();

}  // namespace glimmora
