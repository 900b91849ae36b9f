#include "engine/platform/PageTextEntry.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

EM_JS(void, GlimmoraTextEntry, (int active), {
  if (Module.glimmoraTextEntry) Module.glimmoraTextEntry(active !== 0);
});

}  // namespace

namespace glimmora {

void SetPageTextEntry(bool active) { GlimmoraTextEntry(active ? 1 : 0); }

}  // namespace glimmora

// Called by the page when its text field was asked to delete backwards (a phone's keyboard
// does that rather than press a key): the window gets a press of Backspace.
extern "C" EMSCRIPTEN_KEEPALIVE void glimmora_text_backspace() {
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
    event.key.keysym.sym = SDLK_BACKSPACE;
    SDL_PushEvent(&event);
  }
}

// Called by the page with what was typed into its text field: queued as the window's text
// input, in pieces that fit an event and never split a character.
extern "C" EMSCRIPTEN_KEEPALIVE void glimmora_text_typed(const char* utf8) {
  std::string_view text(utf8);
  while (!text.empty()) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::size_t size = std::min(text.size(), sizeof event.text.text - 1);
    while (size < text.size() && (static_cast<unsigned char>(text[size]) & 0xC0) == 0x80) --size;
    std::memcpy(event.text.text, text.data(), size);
    SDL_PushEvent(&event);
    text.remove_prefix(size);
  }
}
