#pragma once
// Text fields' typing on this platform: the app shell's text input (SDL's, with its IME and
// on-screen keyboard), told where the field is so the IME's window opens beside it. What is
// typed comes back as the shell's text events, which the InputRouter hands to the field.
#include "engine/platform/AppShell.h"
#include "engine/ui/TextInputService.h"

namespace glimmora {

class ShellTextInput final : public TextInputService {
 public:
  explicit ShellTextInput(AppShell& shell) : shell(shell) {}

  // `screenRect` is in drawable pixels; the shell wants window pixels.
  void Start(Rect screenRect) override;
  void Stop() override { shell.StopTextInput(); }
  bool IsKeyboardShown() const override { return shell.ScreenKeyboardShown(); }

 private:
  AppShell& shell;
};

}  // namespace glimmora
