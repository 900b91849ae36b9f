#pragma once
// The platform's side of typing: showing the on-screen keyboard and the IME while a text field
// is edited. The app implements it (with SDL's text input) and installs it as the main one;
// typed text, IME composition and keys come back through TextInput::Focused().
#include "engine/gfx/Rect.h"

namespace glimmora {

class TextInputService {
 public:
  virtual ~TextInputService() = default;

  // Starts text input for a field at `screenRect` (pixels), where the IME places its window.
  virtual void Start(Rect screenRect) = 0;
  virtual void Stop() = 0;
  virtual bool IsKeyboardShown() const = 0;

  // None until the app installs one: fields still take what is forwarded to them.
  static TextInputService* Main();
  static void SetMain(TextInputService* service);
};

}  // namespace glimmora
