// The scenario script reader. A script that reads holds only commands a run can carry out: a
// bounded stretch of frames each, and a key the keyboard knows.
#include <cmath>
#include <string>

#include "app/automation/ScenarioScript.h"
#include "engine/platform/Keyboard.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glimmora;
  std::string error;
  const std::optional<ScenarioScript> script = ParseScenario(fuzz::AsText(data, size), "fuzz.scenario", error);
  if (!script) {
    if (!error.starts_with("scenario fuzz.scenario:")) fuzz::Fail("a refused script without its line");
    return 0;
  }
  for (const ScenarioCommand& command : script->commands) {
    if (!std::isfinite(command.seconds) || command.seconds < 0 || command.seconds > 600) fuzz::Fail("an endless wait");
    if (command.frames < 0 || command.frames > 36000) fuzz::Fail("an endless frames command");
    if (command.verb == ScenarioVerb::Key && Keyboard::KnownName(command.target) != command.target) {
      fuzz::Fail("a key the keyboard does not know");
    }
  }
  return 0;
}
