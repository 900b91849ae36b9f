#include "app/AppOptions.h"

#include <charconv>

namespace glimmora {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

const char* AppUsage() {
  return "usage: glimmora [options]\n"
         "  --headless               run without a window on the software renderer (the default for now)\n"
         "  --data-dir DIR           keep saved progress in DIR instead of the persistent data folder\n"
         "  --system-language NAME   act as if the device language were NAME (\"Portuguese\" or \"pt_BR\")\n"
         "  --seed N                 seed every random choice with N\n"
         "  --frames N               run N frames of 1/60 s, then stop (default 60)\n"
         "  --dump-prefs             print the stored preferences as JSON when done\n"
         "  --help                   show this text\n";
}

std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error) {
  AppOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&]() -> const std::string* {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return nullptr;
      }
      return &args[++i];
    };
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--dump-prefs") {
      options.dumpPrefs = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--data-dir") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      options.dataDir = *v;
    } else if (arg == "--system-language") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      options.systemLanguage = *v;
    } else if (arg == "--seed") {
      const std::string* v = value();
      unsigned long long seed = 0;
      if (!v || !ParseNumber(*v, seed)) {
        if (v) error = "--seed needs a whole number, not \"" + *v + "\"";
        return std::nullopt;
      }
      options.seed = seed;
    } else if (arg == "--frames") {
      const std::string* v = value();
      if (!v || !ParseNumber(*v, options.frames) || options.frames < 0) {
        if (v) error = "--frames needs a whole number of frames, not \"" + *v + "\"";
        return std::nullopt;
      }
    } else {
      error = "unknown option " + arg;
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace glimmora
