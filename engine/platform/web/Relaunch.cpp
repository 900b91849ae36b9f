#include "engine/platform/Relaunch.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <nlohmann/json.hpp>

// The page keeps the arguments, and once the game has given control back, copies the data
// folder into IndexedDB and reloads itself with them.
EM_JS(int, GlimmoraHandRelaunchToPage, (const char* argsJson), {
  if (!Module.glimmoraRelaunch) return 0;
  Module.glimmoraRelaunch(JSON.parse(UTF8ToString(argsJson)));
  return 1;
});

namespace glimmora {

std::string Relaunch(std::vector<std::string> args) {
  if (!GlimmoraHandRelaunchToPage(nlohmann::json(args).dump().c_str())) {
    return "cannot start the game again: the page cannot reload it";
  }
  // Back to the page at once, the rest of the game's stack left as it is, as a kill leaves it.
  emscripten_unwind_to_js_event_loop();
}

}  // namespace glimmora
