#include "engine/platform/FatalSignals.h"

#include <execinfo.h>
#include <signal.h>

namespace glimmora {
namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGABRT, SIGILL, SIGFPE};
constexpr int kMostFrames = 64;
alignas(16) char handlerStack[64 * 1024];

}  // namespace

void CatchFatalSignals(void (*handler)(int signal)) {
  // The first backtrace loads what it needs (which may allocate): now, not in a crash.
  void* warmUp[1];
  backtrace(warmUp, 1);
  stack_t stack{};
  stack.ss_sp = handlerStack;
  stack.ss_size = sizeof handlerStack;
  sigaltstack(&stack, nullptr);
  struct sigaction action{};
  action.sa_handler = handler;
  action.sa_flags = SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (int signal : kFatalSignals) sigaction(signal, &action, nullptr);
}

void WriteCallStack(int fd) {
  void* frames[kMostFrames];
  const int count = backtrace(frames, kMostFrames);
  backtrace_symbols_fd(frames, count, fd);
}

}  // namespace glimmora
