#include "engine/platform/Haptics.h"

#include <emscripten.h>

EM_JS(int, GlimmoraCanVibrate, (), { return typeof navigator.vibrate === 'function' ? 1 : 0; });
EM_JS(void, GlimmoraVibrate, (int milliseconds), { navigator.vibrate(milliseconds); });

namespace glimmora {
namespace {

constexpr int kLightDurationMs = 20;

}  // namespace

// Phones' browsers vibrate through navigator.vibrate; where it is missing (iOS, desktops) a tap
// is simply silent to the hand.
void Haptics::LightImpact() {
  if (HasDevice()) GlimmoraVibrate(kLightDurationMs);
}

bool Haptics::HasDevice() {
  static const bool canVibrate = GlimmoraCanVibrate() == 1;
  return canVibrate;
}

}  // namespace glimmora
