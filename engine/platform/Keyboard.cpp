#include "engine/platform/Keyboard.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

namespace glimmora {
namespace {

// A frame rarely sees more than a key or two, so a list beats a set.
std::vector<std::string>& Pressed() {
  static std::vector<std::string> keys;
  return keys;
}

}  // namespace

bool Keyboard::PressedThisFrame(std::string_view key) {
  const std::vector<std::string>& keys = Pressed();
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void Keyboard::BeginFrame() { Pressed().clear(); }

void Keyboard::Press(std::string_view key) {
  if (!PressedThisFrame(key)) Pressed().emplace_back(key);
}

std::optional<std::string> Keyboard::KnownName(std::string_view name) {
  const std::string text(name);  // SDL reads a terminated string
  const SDL_Keycode key = SDL_GetKeyFromName(text.c_str());
  if (key == SDLK_UNKNOWN) return std::nullopt;
  return std::string(SDL_GetKeyName(key));
}

}  // namespace glimmora
