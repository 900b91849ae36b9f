#pragma once
// Keys the player pressed, for the few desktop shortcuts the game has (a transition skips on
// "H"). The app reports each key going down (held-key repeats are not presses) during a
// frame's input phase; game code asks during the same frame. Keys are named as SDL spells them:
// "H", "Escape", "Return", "Space", "Left". Main thread only.
#include <optional>
#include <string>
#include <string_view>

namespace glimmora {

class Keyboard {
 public:
  // True when `key` went down in the current frame.
  static bool PressedThisFrame(std::string_view key);

  // The app's side: forget the previous frame's presses, then add this frame's.
  static void BeginFrame();
  static void Press(std::string_view key);

  // The key's name as SDL spells it ("h" and "H" both give "H"), or none when SDL knows no key
  // of that name.
  static std::optional<std::string> KnownName(std::string_view name);
};

}  // namespace glimmora
