#pragma once
// Every step that makes saved data durable passes here first: each write, fsync and rename of
// the file layer (Files.h, the photo gallery) and each write and sync of the preference store's
// database (SqliteFaultVfs.h). Normally every step goes ahead. Tests and the crash harness
// install a hook that refuses a step, as a full disk or a read-only medium would (the step then
// fails with ENOSPC), or that ends the process at a chosen step, as a kill would.
#include <functional>

namespace glimmora {

enum class DiskStep { Write, Sync, Rename };

// Returns false to make the step fail.
using DiskStepHook = std::function<bool(DiskStep)>;

class DiskFaults {
 public:
  // True when the step may go ahead. Safe from any thread; the hook runs under a lock, so it
  // sees the steps one at a time.
  static bool Allow(DiskStep step);
  // Installs `hook` (an empty one removes it). The previous hook is returned so a scope can put
  // it back.
  static DiskStepHook Install(DiskStepHook hook);
};

// Installs a hook for the life of the scope.
class ScopedDiskFaults {
 public:
  explicit ScopedDiskFaults(DiskStepHook hook) : previous(DiskFaults::Install(std::move(hook))) {}
  ~ScopedDiskFaults() { DiskFaults::Install(std::move(previous)); }
  ScopedDiskFaults(const ScopedDiskFaults&) = delete;
  ScopedDiskFaults& operator=(const ScopedDiskFaults&) = delete;

 private:
  DiskStepHook previous;
};

}  // namespace glimmora
