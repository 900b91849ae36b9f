#pragma once
// The device log: ordinary lines and error lines, nothing more. Every line goes to the current
// sink (stdout/stderr by default); tests install a capture to read lines back.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace glimmora {

enum class LogLevel { Info, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Replaces the sink; returns the previous one. An empty sink restores the default.
  static Sink SetSink(Sink sink);
};

// Collects every line written while it lives (and still forwards nothing to the console),
// so a test can assert on what the game logged. Thread-safe, like the log itself.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> Lines() const;
  std::vector<std::string> Errors() const;
  bool Contains(std::string_view fragment) const;
  int CountErrors() const;
  void Clear();

 private:
  struct State;
  State* state;
  Log::Sink previous;
};

}  // namespace glimmora
