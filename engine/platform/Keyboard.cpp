#include "engine/platform/Keyboard.h"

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

}  // namespace glimmora
