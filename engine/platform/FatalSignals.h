#pragma once
// What a crash report needs from the system: the fatal signals caught on a stack of their own,
// and the crashing thread's stack written with async-signal-safe calls only.

namespace glimmora {

// Calls `handler` on SIGSEGV, SIGBUS, SIGABRT, SIGILL and SIGFPE, on its own stack (so a stack
// overflow is caught too). Also loads what WriteCallStack needs, so it allocates nothing later.
void CatchFatalSignals(void (*handler)(int signal));
// Writes the calling thread's stack, one frame a line, to the open file `fd`.
void WriteCallStack(int fd);

}  // namespace glimmora
