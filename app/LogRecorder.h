#pragma once
// Keeps every log line of this process while still printing it (info lines to stdout, error
// lines to stderr with "error: " in front), so a scenario can ask what the game has logged so
// far. Installed for the whole run; thread-safe like the log itself.
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace glimmora {

class LogRecorder {
 public:
  LogRecorder();
  ~LogRecorder();
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  // True when some line so far contains `fragment`.
  bool Contains(std::string_view fragment) const;

 private:
  void Record(LogLevel level, std::string_view text);

  mutable std::mutex mutex;
  std::vector<std::string> lines;
  Log::Sink previous;
};

}  // namespace glimmora
