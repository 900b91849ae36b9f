#pragma once
// A scenario: a text file of commands for the automation driver, one per line. `#` at the
// start of a word begins a comment to the end of the line; blank lines are ignored. Arguments
// are separated by blanks; a TEXT or VALUE argument is the rest of the line. The whole file is
// parsed before anything runs, so a typo on line 40 fails at once with its line number.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/io/PrefsBackend.h"

namespace glimmora {

enum class ScenarioVerb {
  Wait,              // wait SECONDS
  Frames,            // frames N
  Tap,               // tap PATH
  TapAt,             // tap-at X Y
  Drag,              // drag PATH DX DY SECONDS
  Type,              // type TEXT
  Key,               // key NAME
  ExpectVisible,     // expect-visible PATH
  ExpectHidden,      // expect-hidden PATH
  ExpectText,        // expect-text PATH TEXT
  ExpectPref,        // expect-pref KEY VALUE
  ExpectNoPref,      // expect-no-pref KEY
  SetPref,           // set-pref KEY int|float|string VALUE (then flush)
  SetPrefUnflushed,  // set-pref-unflushed KEY int|float|string VALUE
  ExpectLog,         // expect-log TEXT
  ExpectEvent,       // expect-event TEXT (a JSON object)
  ExpectNoEvent,     // expect-no-event TEXT (a JSON object)
  Screenshot,        // screenshot NAME
  Clock,             // clock YYYY-MM-DDTHH:MM:SS
  Restart,           // restart
};

struct ScenarioCommand {
  ScenarioVerb verb = ScenarioVerb::Frames;
  int line = 0;
  std::string target;       // PATH, pref KEY, key NAME or screenshot NAME
  std::string text;         // TEXT, or expect-pref's VALUE as written
  double seconds = 0;       // wait, drag
  int frames = 0;           // frames
  Vec2 point;               // tap-at position or drag movement, canvas units
  PrefsValue value;         // set-pref
  std::int64_t clock = 0;   // clock: unix seconds
};

struct ScenarioScript {
  std::string file;  // as given on the command line, for messages
  std::vector<ScenarioCommand> commands;
};

// Parses a script. On the first bad line returns none and sets `error` to
// "scenario FILE:LINE: what is wrong".
std::optional<ScenarioScript> ParseScenario(std::string_view text, const std::string& file, std::string& error);
// Reads and parses a script file.
std::optional<ScenarioScript> LoadScenario(const std::string& file, std::string& error);

// "scenario FILE:LINE: message", the form of every scenario failure.
std::string ScenarioError(const std::string& file, int line, std::string_view message);

}  // namespace glimmora
