/*
 * Turns scenario text into a list of typed commands, or stops at the first bad line and says which
 * one it was. LoadScenario reads a bounded amount of the file and passes it to ParseScenario,
 * which strips each line, looks its first word up in kCommands and lets a LineParser read the
 * arguments. A command's usage string doubles as its grammar: its words decide which arguments are
 * read, in what order and by which check. Ranges, key names and JSON are thus verified before the
 * first command runs.
 */
#include "app/automation/ScenarioScript.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/NumberText.h"
#include "engine/io/Files.h"
#include "engine/platform/Keyboard.h"
#include "engine/platform/WallClock.h"

namespace glimmora {
namespace {

// Each command with its usage; the usage's words after the name say what each argument is.
struct CommandSpec {
  std::string_view name;
  ScenarioVerb verb;
  // Each word after the name has to be one that LineParser::Argument handles; an unknown word
  // would consume an argument and drop it unnoticed.
  std::string_view usage;
};

// The size is written by hand: one more entry without raising it does not compile, while too large
// a size leaves entries with an empty name.
constexpr std::array<CommandSpec, 20> kCommands{{
    {"wait", ScenarioVerb::Wait, "wait SECONDS"},
    {"frames", ScenarioVerb::Frames, "frames N"},
    {"tap", ScenarioVerb::Tap, "tap PATH"},
    {"tap-at", ScenarioVerb::TapAt, "tap-at X Y"},
    {"drag", ScenarioVerb::Drag, "drag PATH DX DY SECONDS"},
    {"type", ScenarioVerb::Type, "type TEXT"},
    {"key", ScenarioVerb::Key, "key NAME"},
    {"expect-visible", ScenarioVerb::ExpectVisible, "expect-visible PATH"},
    {"expect-hidden", ScenarioVerb::ExpectHidden, "expect-hidden PATH"},
    {"expect-text", ScenarioVerb::ExpectText, "expect-text PATH TEXT"},
    {"expect-pref", ScenarioVerb::ExpectPref, "expect-pref KEY VALUE"},
    {"expect-no-pref", ScenarioVerb::ExpectNoPref, "expect-no-pref KEY"},
    {"set-pref", ScenarioVerb::SetPref, "set-pref KEY int|float|string VALUE"},
    {"set-pref-unflushed", ScenarioVerb::SetPrefUnflushed, "set-pref-unflushed KEY int|float|string VALUE"},
    {"expect-log", ScenarioVerb::ExpectLog, "expect-log TEXT"},
    {"expect-event", ScenarioVerb::ExpectEvent, "expect-event TEXT"},
    {"expect-no-event", ScenarioVerb::ExpectNoEvent, "expect-no-event TEXT"},
    {"screenshot", ScenarioVerb::Screenshot, "screenshot NAME"},
    {"clock", ScenarioVerb::Clock, "clock YYYY-MM-DDTHH:MM:SS"},
    {"restart", ScenarioVerb::Restart, "restart"},
}};

// A scenario is a short text; anything larger is not one (a device, a picture, a log).
constexpr std::size_t kMaxScenarioBytes = 1 << 20;
// The longest stretch of game one command may run: ten minutes, in seconds and in frames.
constexpr double kMaxSeconds = 600;
constexpr int kMaxFrames = 36000;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The line without its comment and without blanks at either end.
std::string_view Content(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i == 0 || IsBlank(line[i - 1]))) {
      line = line.substr(0, i);
      break;
    }
  }
  while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
  while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
  return line;
}

// Splits off the next blank-separated word of `rest` (empty when none is left).
std::string_view NextWord(std::string_view& rest) {
  while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
  std::size_t end = 0;
  while (end < rest.size() && !IsBlank(rest[end])) ++end;
  const std::string_view word = rest.substr(0, end);
  // The blanks after the word stay in rest until the next call: "wait 2" gives "wait" and leaves "
  // 2".
  rest.remove_prefix(end);
  return word;
}

// A PATH is names separated by '/', none of them empty.
bool ValidPath(std::string_view path) {
  // Only the slashes are checked here; "*", "**" and "#N" pass as written.
  if (path.empty() || path.front() == '/' || path.back() == '/') return false;
  return path.find("//") == std::string_view::npos;
}

// Screenshot names become file names in the output folder: plain characters only.
bool ValidFileName(std::string_view name) {
  // Refusing a leading dot rules out "..", and the loop below refuses both kinds of slash, so a
  // name cannot point to another folder.
  if (name.empty() || name.front() == '.') return false;
  for (char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '_' || c == '.';
    if (!plain) return false;
  }
  return true;
}

// Walks the usage and the line side by side, one usage word per argument. The spec and the command
// are held by reference and must outlive the parser. A failed Parse can leave the command partly
// filled, so the caller has to discard it.
class LineParser {
 public:
  LineParser(const CommandSpec& spec, std::string_view rest, ScenarioCommand& command)
      : spec(spec), rest(rest), command(command) {}

  // Fills the command from the line's arguments; an empty result means success.
  std::string Parse() {
    std::string_view usage = spec.usage;
    NextWord(usage);  // the command's own name
    // Set by the int|float|string argument and read by the VALUE after it, so the type has to come
    // first in a usage. It stays empty for expect-pref, which names no type.
    std::string_view prefType;
    for (std::string_view argument = NextWord(usage); !argument.empty(); argument = NextWord(usage)) {
      // These two take all that is left, inner blanks included, so they can only stand last in a
      // usage: "expect-text a/b Play now" gives the path a/b and the text "Play now".
      const bool restOfLine = argument == "TEXT" || argument == "VALUE";
      std::string_view word = restOfLine ? TakeRest() : NextWord(rest);
      // An empty value cannot be written: "set-pref k string" with nothing after it ends here as a
      // missing VALUE.
      if (word.empty()) return "missing " + std::string(argument) + Usage();
      if (std::string error = Argument(argument, word, prefType); !error.empty()) return error;
    }
    if (std::string_view extra = NextWord(rest); !extra.empty()) {
      return "unexpected \"" + std::string(extra) + "\"" + Usage();
    }
    return {};
  }

 private:
  std::string Usage() const { return " (usage: " + std::string(spec.usage) + ")"; }

  std::string_view TakeRest() {
    while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
    // Leaves rest empty, so the check for extra words at the end of Parse finds nothing.
    return std::exchange(rest, {});
  }

  std::string Bad(std::string_view argument, std::string_view word, std::string_view expected) const {
    return std::string(argument) + " must be " + std::string(expected) + ", not \"" + std::string(word) + "\"" +
           Usage();
  }

  std::string Argument(std::string_view argument, std::string_view word, std::string_view& prefType) {
    if (argument == "PATH") {
      if (!ValidPath(word)) return Bad(argument, word, "node names separated by '/'");
      command.target = word;
    } else if (argument == "KEY" || argument == "NAME") {
      if (spec.verb == ScenarioVerb::Screenshot && !ValidFileName(word)) {
        return Bad(argument, word, "a file name of letters, digits, '-', '_' and '.'");
      }
      command.target = word;
      if (spec.verb == ScenarioVerb::Key) {
        const std::optional<std::string> key = Keyboard::KnownName(word);
        if (!key) return Bad(argument, word, "a key name as SDL spells it (H, Escape, Return, Backspace)");
        // The name that Keyboard returns replaces the one in the script, so PressKey sends that
        // spelling.
        command.target = *key;
      }
    } else if (argument == "SECONDS") {
      // Phrased as "not in range" so that NaN, which fails both comparisons, is refused as well.
      if (!ParseNumber(word, command.seconds) || !(command.seconds >= 0 && command.seconds <= kMaxSeconds)) {
        return Bad(argument, word, "a number of seconds from 0 to 600");
      }
    } else if (argument == "N") {
      if (!ParseNumber(word, command.frames) || command.frames < 0 || command.frames > kMaxFrames) {
        return Bad(argument, word, "a whole number of frames from 0 to 36000");
      }
    } else if (argument == "X" || argument == "DX" || argument == "Y" || argument == "DY") {
      // The last letter picks the axis, so X and DX both fill point.x, and Y and DY fill point.y.
      float& coordinate = argument.back() == 'X' ? command.point.x : command.point.y;
      if (!ParseNumber(word, coordinate) || !std::isfinite(coordinate)) return Bad(argument, word, "a number");
    } else if (argument == "int|float|string") {
      if (word != "int" && word != "float" && word != "string") return Bad("the type", word, "int, float or string");
      prefType = word;
    } else if (argument == "VALUE") {
      return Value(word, prefType);
    } else if (argument == "TEXT") {
      const bool event = spec.verb == ScenarioVerb::ExpectEvent || spec.verb == ScenarioVerb::ExpectNoEvent;
      // With false as the last argument, broken JSON gives a discarded value instead of an
      // exception, and a discarded value is not an object.
      if (event && !nlohmann::json::parse(word, nullptr, false).is_object()) return Bad("the event", word, "a JSON object");
      command.text = word;
    } else if (argument == "YYYY-MM-DDTHH:MM:SS") {
      const std::optional<LocalTime> time = ParseLocalTime(word);
      if (!time) return Bad("the time", word, "an existing local time YYYY-MM-DDTHH:MM:SS");
      command.clock = time->unixSeconds;
    }
    return {};
  }

  // expect-pref keeps the value as written; set-pref turns it into the stored type.
  std::string Value(std::string_view word, std::string_view prefType) {
    command.text = word;
    if (prefType == "int") {
      int number = 0;
      if (!ParseNumber(word, number)) return Bad("VALUE", word, "a whole number");
      command.value = number;
    } else if (prefType == "float") {
      float number = 0;
      if (!ParseNumber(word, number) || !std::isfinite(number)) return Bad("VALUE", word, "a number");
      command.value = number;
    } else {
      // Also reached with an empty prefType: expect-pref has its value stored as a string here,
      // but the runner compares only command.text.
      command.value = std::string(word);
    }
    return {};
  }

  const CommandSpec& spec;
  std::string_view rest;
  ScenarioCommand& command;
};

// The first byte that no text file holds (NUL and the other control codes but tab, line feed
// and carriage return), or none.
std::optional<unsigned char> ControlByte(std::string_view line) {
  for (const char c : line) {
    // Where char is signed, the bytes of non-ASCII UTF-8 text are negative and would pass for
    // control codes below 0x20 without this cast.
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\t' && c != '\r') || byte == 0x7F) return byte;
  }
  return std::nullopt;
}

std::string Hex(unsigned char byte) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  // High half first: 0x1B splits into 1 and 11, which gives "0x1B".
  return {'0', 'x', kDigits[byte >> 4], kDigits[byte & 0xF]};
}

}  // namespace

std::string ScenarioError(const std::string& file, int line, std::string_view message) {
  return "scenario " + file + ":" + std::to_string(line) + ": " + std::string(message);
}

std::optional<ScenarioScript> ParseScenario(std::string_view text, const std::string& file, std::string& error) {
  ScenarioScript script{file, {}};
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // The last line may lack a line feed. Then end is npos, and npos + 1 would wrap to 0, remove
    // nothing and loop forever.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Counted before blank lines are skipped, so the numbers match what an editor shows, starting
    // at 1.
    ++lineNumber;
    // Tests the raw line, so a control byte inside a comment is refused too.
    if (const std::optional<unsigned char> byte = ControlByte(line)) {
      error = ScenarioError(file, lineNumber, "not a text file (it holds the control byte " + Hex(*byte) + ")");
      return std::nullopt;
    }
    std::string_view rest = Content(line);
    if (rest.empty()) continue;

    const std::string_view name = NextWord(rest);
    const CommandSpec* spec = nullptr;
    for (const CommandSpec& candidate : kCommands) {
      if (candidate.name == name) spec = &candidate;
    }
    if (!spec) {
      error = ScenarioError(file, lineNumber, "unknown command \"" + std::string(name) + "\"");
      return std::nullopt;
    }
    ScenarioCommand command;
    command.verb = spec->verb;
    command.line = lineNumber;
    if (std::string problem = LineParser(*spec, rest, command).Parse(); !problem.empty()) {
      error = ScenarioError(file, lineNumber, std::string(name) + ": " + problem);
      return std::nullopt;
    }
    script.commands.push_back(std::move(command));
  }
  return script;
}

std::optional<ScenarioScript> LoadScenario(const std::string& file, std::string& error) {
  // One byte more than a scenario may hold tells a long file (or an endless device) from one at
  // the limit without reading it all.
  std::ifstream in(file, std::ios::binary);
  std::string text(kMaxScenarioBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  std::error_code ignored;
  // A file shorter than the buffer sets the fail and end-of-file flags, which is the normal case,
  // so only bad() is tested. The directory test is needed because some platforms let a directory
  // be opened like a file.
  if (!in.is_open() || in.bad() || std::filesystem::is_directory(file, ignored)) {
    error = "scenario " + file + ": cannot be read";
    return std::nullopt;
  }
  // Cuts off the unread part of the buffer; its NUL bytes would otherwise reach the parser and be
  // refused as control bytes.
  text.resize(static_cast<std::size_t>(in.gcount()));
  // A file of exactly 1048576 bytes still passes; the one extra byte of the buffer is filled only
  // by a longer one.
  if (text.size() > kMaxScenarioBytes) {
    error = "scenario " + file + ": larger than 1 MiB, which no scenario is";
    return std::nullopt;
  }
  return ParseScenario(text, file, error);
}

}  // namespace glimmora
