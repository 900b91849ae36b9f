#pragma once
// Steps through the game's fourteen languages: the arrows move one place, wrapping at both
// ends, and each step shows the language's English name and makes it the game's language
// (stored and flushed, so the choice survives a restart).
#include <array>

#include "engine/core/Component.h"

namespace glimmora {

class Button;
class UiText;

class LanguageSwitcher : public Component {
 public:
  static constexpr std::array<const char*, 14> languages{
      "English", "Vietnamese", "Chinese", "Spanish", "Portuguese", "Russian", "Japanese",
      "Korean",  "German",     "French",  "Arabic",  "Italian",    "Thai",    "Hindi"};

  Button* buttonR = nullptr;
  Button* buttonL = nullptr;
  UiText* curLanuage = nullptr;
  int currentIndex = 0;

  void StepLeft();
  void StepRight();

 protected:
  // Starts at the current language (the first when it is not in the list) and applies it.
  void OnCreate() override;

 private:
  void Refresh();
};

}  // namespace glimmora
