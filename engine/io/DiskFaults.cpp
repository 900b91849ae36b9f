/*
 * Keeps one process-wide hook behind a mutex and asks it whether a disk step may proceed.
 */
#include "engine/io/DiskFaults.h"

#include <mutex>
#include <utility>

namespace glimmora {
namespace {

struct Installed {
  std::mutex mutex;
  DiskStepHook hook;
};

Installed& Hook() {
  static Installed installed;
  return installed;
}

}  // namespace

bool DiskFaults::Allow(DiskStep step) {
  Installed& installed = Hook();
  std::lock_guard lock(installed.mutex);
  // Runs with the mutex held, so a hook must not call Allow or Install.
  return !installed.hook || installed.hook(step);
}

DiskStepHook DiskFaults::Install(DiskStepHook hook) {
  Installed& installed = Hook();
  std::lock_guard lock(installed.mutex);
  std::swap(installed.hook, hook);
  return hook;
}

}  // namespace glimmora
