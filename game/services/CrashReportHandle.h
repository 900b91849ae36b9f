#pragma once
// Crash reports: once the services' client is available, the installed crash reporter is told
// to report uncaught exceptions as fatal; otherwise an error line names the status.
#include "engine/core/Component.h"
#include "game/services/ISdkService.h"

namespace glimmora {

// What writes and sends the crash reports.
class ICrashReporter {
 public:
  virtual ~ICrashReporter() = default;
  virtual void ReportUncaughtExceptionsAsFatal() = 0;
};

class CrashReportHandle : public Component, public ISdkService {
 public:
  ICrashReporter* crashReporter = nullptr;  // filled by the screen tree

  void InitSdkService(DependencyStatus result) override;
};

}  // namespace glimmora
