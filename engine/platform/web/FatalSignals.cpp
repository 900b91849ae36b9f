#include "engine/platform/FatalSignals.h"

#include <unistd.h>

// In the browser a wasm fault or an abort is a JavaScript exception, not a signal, and a module
// cannot walk its own stack from C++: no crash report is written there; the page's console
// shows the error and its stack instead.
namespace glimmora {

void CatchFatalSignals(void (*)(int)) {}

void WriteCallStack(int fd) {
  constexpr char kNote[] = "(not available in the browser)\n";
  [[maybe_unused]] const ssize_t written = write(fd, kNote, sizeof kNote - 1);
}

}  // namespace glimmora
