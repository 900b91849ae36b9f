#pragma once
// The app going to the background and coming back. The app shell publishes `applicationPaused`
// on the main thread: true when the window loses focus or is minimized, false when it has focus
// again and is not minimized; only changes are published.
#include "engine/core/Subject.h"

namespace glimmora {

struct AppLifecycle {
  static inline Subject<bool> applicationPaused;
};

}  // namespace glimmora
