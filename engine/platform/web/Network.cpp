#include "engine/platform/Network.h"

#include <emscripten.h>

#include "engine/core/Log.h"

EM_JS(int, GlimmoraBrowserOnline, (), { return navigator.onLine ? 1 : 0; });

namespace glimmora {
namespace {

// -1: no override; 0 / 1: the reported answer. The browser build has one thread.
int reachableOverride = -1;

}  // namespace

// The browser keeps the interface list to itself and answers navigator.onLine instead.
bool NetworkReachable() {
  if (reachableOverride >= 0) return reachableOverride == 1;
  return GlimmoraBrowserOnline() == 1;
}

void SetNetworkReachableOverride(std::optional<bool> reachable) {
  reachableOverride = reachable ? (*reachable ? 1 : 0) : -1;
}

void OpenNetworkSettings() { Log::Info("This feature is only available on Android devices."); }

}  // namespace glimmora
