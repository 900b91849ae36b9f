/*
 * Takes over the log's sink for its lifetime, storing and printing lines, then puts the previous
 * sink back.
 */
#include "app/LogRecorder.h"

#include <cstdio>

namespace glimmora {

LogRecorder::LogRecorder() {
  previous = Log::SetSink([this](LogLevel level, std::string_view text) { Record(level, text); });
}

LogRecorder::~LogRecorder() { Log::SetSink(std::move(previous)); }

void LogRecorder::Record(LogLevel level, std::string_view text) {
  {
    // Held only while storing, so slow output never blocks Contains.
    std::lock_guard lock(mutex);
    lines.emplace_back(text);
  }
  std::FILE* out = level == LogLevel::Error ? stderr : stdout;
  // The length is passed along because a string_view need not end in a null.
  std::fprintf(out, "%s%.*s\n", level == LogLevel::Error ? "error: " : "", static_cast<int>(text.size()),
               text.data());
  std::fflush(out);
}

bool LogRecorder::Contains(std::string_view fragment) const {
  std::lock_guard lock(mutex);
  for (const std::string& line : lines) {
    if (line.find(fragment) != std::string::npos) return true;
  }
  return false;
}

}  // namespace glimmora
