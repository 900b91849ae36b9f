/*
 * Keeps the installed sink as a bare pointer and builds the fallback LocalAnalytics on the first
 * Main call without one.
 */
#include "game/services/IAnalytics.h"

#include "game/services/LocalAnalytics.h"

namespace glimmora {
namespace {

IAnalytics* installed = nullptr;

}  // namespace

IAnalytics& IAnalytics::Main() {
  static LocalAnalytics local;
  return installed ? *installed : local;
}

void IAnalytics::SetMain(IAnalytics* analytics) { installed = analytics; }

}  // namespace glimmora
