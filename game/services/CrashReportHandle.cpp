/*
 * Acts as the gate between the services' start-up result and the crash reporter: only an available
 * client together with a set `crashReporter` switches on reporting of uncaught exceptions.
 * Otherwise it logs one line and changes nothing.
 */
#include "game/services/CrashReportHandle.h"

#include <string>

#include "engine/core/Log.h"

namespace glimmora {

void CrashReportHandle::InitSdkService(DependencyStatus result) {
  if (result != DependencyStatus::Available) {
    Log::Error(std::string("crash reports: the services' client is not available: ") + DependencyStatusName(result));
    return;
  }
  if (!crashReporter) {
    Log::Info("crash reports: this build installs no crash reporter");
    return;
  }
  crashReporter->ReportUncaughtExceptionsAsFatal();
}

}  // namespace glimmora
