#pragma once
// Crash reports. Install() sets handlers for the fatal signals (segmentation fault, bus error,
// abort, illegal instruction, floating-point error): the handler writes a small text report (signal, version, backtrace) into the reports folder
// using only calls that are safe inside a signal handler, then lets the signal end the process
// as it would have. The next start finds the report (PendingReports), logs it, and
// CrashReportSender uploads and removes it when allowed. Once the services' client is available
// (CrashReportHandle), an exception nobody caught is reported too, with what it said.
#include <filesystem>
#include <string>
#include <vector>

#include "game/services/CrashReportHandle.h"

namespace glimmora {

// A report found at start: its file and what it says.
struct CrashReport {
  std::filesystem::path file;
  std::string text;
};

class CrashReporter : public ICrashReporter {
 public:
  // The reporter of this process.
  static CrashReporter& Main();

  static constexpr const char* kFolderName = "crash-reports";

  // Reports go to `folder` (created now); `version` is written into each. Once per process;
  // a second call only changes the folder and the version.
  static void Install(const std::filesystem::path& folder, const std::string& version);
  // The reports left by earlier runs, oldest first.
  static std::vector<std::filesystem::path> PendingReports(const std::filesystem::path& folder);
  // Reads and logs every pending report (one error line each, with its text); returns them.
  static std::vector<CrashReport> LogPendingReports(const std::filesystem::path& folder);

  // An exception nobody caught ends the game with a report that names it (then aborts, as
  // it would have).
  void ReportUncaughtExceptionsAsFatal() override;
};

}  // namespace glimmora
