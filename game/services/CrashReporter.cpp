#include "game/services/CrashReporter.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/platform/FatalSignals.h"

namespace glimmora {
namespace {

// Everything the handler needs, prepared before any crash: it cannot allocate.
char reportFolder[1024];
char reportVersion[128];
char reportReason[512];  // what ended the game before the signal, when known
bool installed = false;

const char* SignalName(int signal) {
  switch (signal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGABRT: return "SIGABRT";
    case SIGILL: return "SIGILL";
    case SIGFPE: return "SIGFPE";
    default: return "signal";
  }
}

// A bounded text buffer filled without allocating.
struct Text {
  char bytes[1536];
  std::size_t size = 0;

  void Add(const char* text) {
    while (*text && size + 1 < sizeof bytes) bytes[size++] = *text++;
    bytes[size] = '\0';
  }
  void Add(long long number) {
    char digits[24];
    int count = 0;
    const bool negative = number < 0;
    unsigned long long value = negative ? 0ULL - static_cast<unsigned long long>(number) : static_cast<unsigned long long>(number);
    do {
      digits[count++] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value > 0);
    if (negative) Add("-");
    char reversed[24];
    for (int i = 0; i < count; ++i) reversed[i] = digits[count - 1 - i];
    reversed[count] = '\0';
    Add(reversed);
  }
};

void WriteAll(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, bytes, size);
    if (written <= 0) return;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
}

// Writes the report, under a temporary name renamed at the end so a reader never sees half.
// Only async-signal-safe calls (open, write, rename, clock_gettime, getpid, the call-stack
// writer).
void WriteReport(int signal) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  Text name;
  name.Add(reportFolder);
  name.Add("/crash-");
  name.Add(static_cast<long long>(now.tv_sec));
  name.Add("-");
  name.Add(static_cast<long long>(getpid()));
  Text temporary = name;
  name.Add(".txt");
  temporary.Add(".tmp");

  const int fd = open(temporary.bytes, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  Text head;
  head.Add("signal: ");
  head.Add(static_cast<long long>(signal));
  head.Add(" (");
  head.Add(SignalName(signal));
  head.Add(")\nversion: ");
  head.Add(reportVersion);
  head.Add("\ntime: ");
  head.Add(static_cast<long long>(now.tv_sec));
  if (reportReason[0]) {
    head.Add("\nreason: ");
    head.Add(reportReason);
  }
  head.Add("\nbacktrace:\n");
  WriteAll(fd, head.bytes, head.size);
  WriteCallStack(fd);
  fsync(fd);
  close(fd);
  rename(temporary.bytes, name.bytes);
}

void OnFatalSignal(int signal) {
  WriteReport(signal);
  // Back to the default action and raised again: the process ends by the signal, as it would
  // have without us (exit status, core dump).
  struct sigaction fallback{};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal, &fallback, nullptr);
  raise(signal);
}

void CopyInto(char* buffer, std::size_t capacity, const std::string& text) {
  const std::size_t size = std::min(text.size(), capacity - 1);
  std::memcpy(buffer, text.data(), size);
  buffer[size] = '\0';
}

// What std::terminate runs: names the exception for the report, then aborts into the handler.
[[noreturn]] void OnTerminate() {
  std::string reason = "uncaught exception";
  if (const std::exception_ptr current = std::current_exception()) {
    try {
      std::rethrow_exception(current);
    } catch (const std::exception& error) {
      reason += std::string(": ") + error.what();
    } catch (...) {
    }
  }
  CopyInto(reportReason, sizeof reportReason, reason);
  std::abort();
}

}  // namespace

CrashReporter& CrashReporter::Main() {
  static CrashReporter reporter;
  return reporter;
}

void CrashReporter::ReportUncaughtExceptionsAsFatal() { std::set_terminate(OnTerminate); }

void CrashReporter::Install(const std::filesystem::path& folder, const std::string& version) {
  std::string whyNot;
  if (!EnsureFolder(folder, &whyNot)) {
    Log::Error("crash reports: cannot create " + folder.string() + " (" + whyNot + "); crashes are not reported");
    return;
  }
  CopyInto(reportFolder, sizeof reportFolder, folder.string());
  CopyInto(reportVersion, sizeof reportVersion, version);
  if (installed) return;
  installed = true;
  // An exception nobody caught ends in std::terminate, which aborts: reported as SIGABRT.
  CatchFatalSignals(OnFatalSignal);
}

std::vector<std::filesystem::path> CrashReporter::PendingReports(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> reports;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("crash-") && entry.path().extension() == ".txt") reports.push_back(entry.path());
  }
  std::sort(reports.begin(), reports.end());
  return reports;
}

std::vector<CrashReport> CrashReporter::LogPendingReports(const std::filesystem::path& folder) {
  std::vector<CrashReport> reports;
  for (const std::filesystem::path& file : PendingReports(folder)) {
    std::optional<std::string> text = ReadTextFile(file);
    if (!text) continue;  // it has said why
    Log::Error("crash report from an earlier run (" + file.filename().string() + "):\n" + *text);
    reports.push_back({file, std::move(*text)});
  }
  return reports;
}

}  // namespace glimmora
