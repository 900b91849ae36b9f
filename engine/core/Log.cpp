/*
 * Sends each log line to one process-wide sink under one lock, or to the console when no sink is
 * set. LogCapture installs a sink that stores lines in its own state and puts the previous sink
 * back when destroyed, so nested captures must end in reverse order.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace glimmora {
namespace {

std::mutex& LogMutex() {
  static std::mutex mutex;
  return mutex;
}

Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}

void DefaultSink(LogLevel level, std::string_view text) {
  std::FILE* out = level == LogLevel::Error ? stderr : stdout;
  // The length is passed explicitly because a string_view need not end in a null character.
  std::fprintf(out, "%s%.*s\n", level == LogLevel::Error ? "error: " : "",
               static_cast<int>(text.size()), text.data());
  std::fflush(out);
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  // Held while the sink runs, so a sink must not log or call SetSink: this mutex can't be locked
  // twice by one thread.
  std::lock_guard lock(LogMutex());
  if (CurrentSink()) {
    CurrentSink()(level, text);
  } else {
    DefaultSink(level, text);
  }
}

Log::Sink Log::SetSink(Sink sink) {
  std::lock_guard lock(LogMutex());
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

struct LogCapture::State {
  mutable std::mutex mutex;
  std::vector<LogLine> lines;
};

LogCapture::LogCapture() : state(new State) {
  State* s = state;
  previous = Log::SetSink([s](LogLevel level, std::string_view text) {
    std::lock_guard lock(s->mutex);
    s->lines.push_back({level, std::string(text)});
  });
}

LogCapture::~LogCapture() {
  // Must come before the delete: SetSink waits for a write in progress, and after it no new line
  // can reach `state`.
  Log::SetSink(std::move(previous));
  delete state;
}

std::vector<LogLine> LogCapture::Lines() const {
  std::lock_guard lock(state->mutex);
  return state->lines;
}

std::vector<std::string> LogCapture::Errors() const {
  std::lock_guard lock(state->mutex);
  std::vector<std::string> errors;
  for (const LogLine& line : state->lines) {
    if (line.level == LogLevel::Error) errors.push_back(line.text);
  }
  return errors;
}

bool LogCapture::Contains(std::string_view fragment) const {
  std::lock_guard lock(state->mutex);
  for (const LogLine& line : state->lines) {
    if (line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

// Takes no lock here because Errors() locks the same mutex.
int LogCapture::CountErrors() const { return static_cast<int>(Errors().size()); }

void LogCapture::Clear() {
  std::lock_guard lock(state->mutex);
  state->lines.clear();
}

}  // namespace glimmora
