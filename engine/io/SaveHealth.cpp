/*
 * Keeps the current state of saving apart from the notices owed, so taking the notices does not
 * end a failing spell.
 */
#include "engine/io/SaveHealth.h"

#include <atomic>

namespace glimmora {
namespace {

std::atomic<bool> failing{false};
std::atomic<bool> cannotSaveOwed{false};
std::atomic<bool> saveFailedOwed{false};

}  // namespace

void SaveHealth::Report(bool saved) {
  // Swapping in one step lets just one of several threads failing together see the change and owe
  // the notice.
  const bool wasFailing = failing.exchange(!saved);
  if (!saved && !wasFailing) cannotSaveOwed = true;
}

void SaveHealth::ReportFailedSave() {
  Report(false);
  saveFailedOwed = true;
}

bool SaveHealth::Failing() { return failing; }

SaveHealth::Notices SaveHealth::TakeNotices() {
  return {.cannotSave = cannotSaveOwed.exchange(false), .saveFailed = saveFailedOwed.exchange(false)};
}

void SaveHealth::Reset() {
  failing = false;
  cannotSaveOwed = false;
  saveFailedOwed = false;
}

}  // namespace glimmora
