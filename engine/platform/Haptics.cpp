/*
 * Plays a short, weak rumble on the first device that can do one. The first call to either public
 * function builds a static RumbleDevice, which searches SDL's haptic devices and then, if none was
 * kept, its game controllers. Later calls reuse that result, so a device plugged in afterwards is
 * not noticed.
 */
#include "engine/platform/Haptics.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace glimmora {
namespace {

constexpr float kLightStrength = 0.25f;
constexpr Uint32 kLightDurationMs = 20;

// The rumble device, opened on first use and closed at exit.
class RumbleDevice {
 public:
  RumbleDevice() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
      hapticStarted = true;
      OpenHaptic();
    }
    // The haptic subsystem stays started even when it gave no device, so the destructor may have
    // two subsystems to quit; hence the separate flags.
    if (!haptic && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
      controllerStarted = true;
      OpenController();
    }
  }

  // Runs at exit. If the app already shut SDL down, SDL has closed the devices itself.
  ~RumbleDevice() {
    if (controllerStarted && SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
      if (controller) SDL_GameControllerClose(controller);
      SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    if (hapticStarted && SDL_WasInit(SDL_INIT_HAPTIC)) {
      if (haptic) SDL_HapticClose(haptic);
      SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
  }

  RumbleDevice(const RumbleDevice&) = delete;
  RumbleDevice& operator=(const RumbleDevice&) = delete;

  bool Found() const { return haptic || controller; }

  void Rumble(float strength, Uint32 durationMs) {
    if (haptic) {
      SDL_HapticRumblePlay(haptic, strength, durationMs);
    } else if (controller) {
      // The controller takes 16-bit levels: 0.25 * 65535 is 16383.75, cut to 16383. Strength must
      // stay within 0 to 1 to fit.
      const auto level = static_cast<Uint16>(strength * 0xFFFF);
      SDL_GameControllerRumble(controller, level, level, durationMs);
    }
  }

 private:
  void OpenHaptic() {
    for (int i = 0; i < SDL_NumHaptics() && !haptic; ++i) {
      haptic = SDL_HapticOpen(i);
      // A device that opens but cannot rumble is closed and set back to null, which lets the loop
      // go on to the next one.
      if (haptic && SDL_HapticRumbleInit(haptic) != 0) {
        SDL_HapticClose(haptic);
        haptic = nullptr;
      }
    }
  }

  void OpenController() {
    for (int i = 0; i < SDL_NumJoysticks() && !controller; ++i) {
      if (!SDL_IsGameController(i)) continue;
      controller = SDL_GameControllerOpen(i);
      if (controller && !SDL_GameControllerHasRumble(controller)) {
        SDL_GameControllerClose(controller);
        controller = nullptr;
      }
    }
  }

  bool hapticStarted = false;
  bool controllerStarted = false;
  SDL_Haptic* haptic = nullptr;
  SDL_GameController* controller = nullptr;
};

RumbleDevice& Device() {
  static RumbleDevice device;
  return device;
}

}  // namespace

void Haptics::LightImpact() {
  if (!Device().Found()) {
    Log::Info("Haptics: light impact (no haptic device)");
    return;
  }
  Device().Rumble(kLightStrength, kLightDurationMs);
}

bool Haptics::HasDevice() { return Device().Found(); }

}  // namespace glimmora
