/*
 * Turns the command line into an AppOptions in one pass from left to right, or into an error text
 * for the first thing wrong. Each argument is compared with the known options, and those that need
 * a value take the following argument as well, check it and store it. Once the arguments are used
 * up, CheckCombination refuses settings that contradict each other. The caller gets a complete
 * result or none, and the error text is written only in the second case.
 */
#include "app/AppOptions.h"

#include <algorithm>
#include <array>

#include "engine/core/NumberText.h"

namespace glimmora {
namespace {

constexpr int kMaxSide = 8192;

// OptionTakesValue answers from this list, while ParseAppOptions decides by its own branches, so
// an option that calls value() there must be listed here too. The array size is written out and
// has to grow with the list.
constexpr std::array<std::string_view, 12> kValueOptions{"--data-dir", "--system-language", "--seed",
                                                         "--clock",    "--script",          "--out",
                                                         "--frames",   "--size",            "--network",
                                                         kContinueAtLineOption, "--consent", "--remote-config"};

// "WxH" with both sides in 1..kMaxSide.
bool ParseSize(std::string_view text, PixelSize& out) {
  // The first lower-case x splits the text: "540x960" gives x = 3 and the parts "540" and "960".
  // When x is the last character, the second part is empty rather than out of range.
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  PixelSize size;
  if (!ParseNumber(text.substr(0, x), size.width) || !ParseNumber(text.substr(x + 1), size.height)) return false;
  if (size.width < 1 || size.height < 1 || size.width > kMaxSide || size.height > kMaxSide) return false;
  // Assigned only after both sides pass, so a refused text leaves the caller's size as it was.
  out = size;
  return true;
}

// Checks the options that only make sense together.
bool CheckCombination(const AppOptions& options, std::string& error) {
  if (!options.script.empty() && !options.headless) {
    error = "--script runs headless: add --headless";
  } else if (!options.script.empty() && options.frames) {
    // Tests whether --frames was given, not its number, so --frames 0 is refused beside a script
    // as well.
    error = "--frames and --script cannot be used together (the script decides how many frames run)";
  } else if (options.continueAtLine > 0 && options.script.empty()) {
    // Zero stands for "not given" here; the parser accepts no line below 1, so the two cannot be
    // confused.
    error = std::string(kContinueAtLineOption) + " is only for a restarted --script run";
  } else {
    return true;
  }
  return false;
}

}  // namespace

bool OptionTakesValue(std::string_view option) {
  return std::find(kValueOptions.begin(), kValueOptions.end(), option) != kValueOptions.end();
}

// The defaults quoted in this text are typed by hand: a change to the ones in AppOptions or to the
// headless frame count has to be repeated here.
const char* AppUsage() {
  return "usage: glimmora [options]\n"
         "  --headless               run without a window on the software renderer, in fixed 1/60 s steps\n"
         "  --data-dir DIR           keep saved progress in DIR instead of the persistent data folder\n"
         "  --system-language NAME   act as if the device language were NAME (\"Portuguese\" or \"pt_BR\")\n"
         "  --seed N                 seed every random choice with N\n"
         "  --clock YYYY-MM-DDTHH:MM:SS\n"
         "                           start the game's local clock at that moment (it then runs with the game)\n"
         "  --script FILE            run the scenario FILE, then exit (needs --headless; 0 when it passes)\n"
         "  --out DIR                where screenshots and dumps go (default ./out); headless runs also\n"
         "                           export gallery pictures to DIR/Pictures, never to your Pictures folder\n"
         "  --dump-tree              when done, write the visible screen tree to DIR/tree.txt\n"
         "  --dump-prefs             when done, write the stored preferences as JSON to DIR/prefs.json\n"
         "  --dump-analytics         when done, write the queued analytics events to DIR/analytics.jsonl\n"
         "  --frames N               run N frames, then exit (headless default: 60; window: until closed)\n"
         "  --size WxH               screen size in pixels (default 540x960)\n"
         "  --network on|off         act as if the device were online or offline (default: ask the system)\n"
         "  --consent ask|yes|no     answer the consent form for this run (default: ask; yes for --script)\n"
         "  --remote-config SOURCE   remote values from an http(s) URL, a file, or none (default: the\n"
         "                           deployment settings; none for --script)\n"
         "  --help                   show this text\n"
         "internal:\n"
         "  --continue-at-line N     how a scenario's restart command resumes the script at line N\n";
}

// When an option is repeated, the last one wins, since each simply overwrites its field. On
// success `error` keeps whatever it held before.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error) {
  AppOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // The option's value, or none (with the error set) when the command line ends first.
    auto value = [&]() -> const std::string* {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return nullptr;
      }
      // Moves the loop's own index, so the next round starts after the value. The value is taken
      // whatever it looks like: after --out, even "--headless" is a folder name.
      return &args[++i];
    };
    // A value that failed its check.
    auto bad = [&](const std::string& v, const char* expected) {
      // Returning nullopt lets a branch set the message and leave the parser in one statement.
      error = arg + " needs " + expected + ", not \"" + v + "\"";
      return std::nullopt;
    };
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--dump-prefs") {
      options.dumpPrefs = true;
    } else if (arg == "--dump-analytics") {
      options.dumpAnalytics = true;
    } else if (arg == "--dump-tree") {
      options.dumpTree = true;
    } else if (arg == "--help" || arg == "-h") {
      // Only noted: parsing goes on, so a bad argument beside --help still ends in an error.
      options.help = true;
    } else if (arg == "--data-dir" || arg == "--system-language" || arg == "--script" || arg == "--out") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      // An empty string in these fields means the option was not given (an empty script is no
      // scenario), so an explicit empty value is refused.
      if (v->empty()) return bad(*v, "a value");
      // The last case catches whatever is left, so an option added to the condition above needs
      // its own case here, or its value lands in outDir.
      std::string& field = arg == "--data-dir"          ? options.dataDir
                           : arg == "--system-language" ? options.systemLanguage
                           : arg == "--script"          ? options.script
                                                        : options.outDir;
      field = *v;
    } else if (arg == "--seed") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      unsigned long long seed = 0;
      if (!ParseNumber(*v, seed)) return bad(*v, "a whole number");
      options.seed = seed;
    } else if (arg == "--clock") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      options.clock = ParseLocalTime(*v);
      if (!options.clock) return bad(*v, "a local time YYYY-MM-DDTHH:MM:SS");
    } else if (arg == "--frames") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      int frames = 0;
      // Zero is allowed and differs from leaving the option out: 0 runs no frames, none falls back
      // to the default.
      if (!ParseNumber(*v, frames) || frames < 0) return bad(*v, "a whole number of frames");
      options.frames = frames;
    } else if (arg == "--size") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      if (!ParseSize(*v, options.size)) return bad(*v, "WIDTHxHEIGHT in pixels, such as 540x960");
    } else if (arg == "--network") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      if (*v != "on" && *v != "off") return bad(*v, "on or off");
      options.network = *v == "on";
    } else if (arg == "--consent") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      // "ask" is stored as a word of its own because an empty consent means yes for a script run.
      if (*v != "ask" && *v != "yes" && *v != "no") return bad(*v, "ask, yes or no");
      options.consent = *v;
    } else if (arg == "--remote-config") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      if (v->empty()) return bad(*v, "an http(s) URL, a file path or none");
      options.remoteConfig = *v;
    } else if (arg == kContinueAtLineOption) {
      const std::string* v = value();
      if (!v) return std::nullopt;
      if (!ParseNumber(*v, options.continueAtLine) || options.continueAtLine < 1) return bad(*v, "a line number");
    } else {
      error = "unknown option " + arg;
      return std::nullopt;
    }
  }
  // Runs after the loop so that the order of options does not matter: --script may come before or
  // after --headless.
  if (!CheckCombination(options, error)) return std::nullopt;
  return options;
}

}  // namespace glimmora
