// Kills a child process at random moments while it flushes, and checks after every kill that
// the store file is intact and holds at least everything the child reported as flushed.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/PrefsStore.h"
#include "tests/engine/io/PrefsSqliteProbe.h"
#include "tests/engine/io/crash_child/PrefsCrashPayload.h"
#include "tests/testkit/TempDir.h"

extern char** environ;

namespace glimmora {
namespace {

using Clock = std::chrono::steady_clock;

// The crash-test child, running on `folder` with its stdout on a pipe.
class Child {
 public:
  explicit Child(const std::filesystem::path& folder) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    std::string program = GLIMMORA_PREFS_CRASH_CHILD;
    std::string folderArg = folder.string();
    char* argv[] = {program.data(), folderArg.data(), nullptr};
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    out = fds[0];
  }
  ~Child() {
    if (pid > 0) KillAndReap();
    if (out >= 0) close(out);
  }

  bool Started() const { return pid > 0 && out >= 0; }

  // Reads what the child printed until `deadline`; false once its stdout is closed.
  bool ReadUntil(Clock::time_point deadline) {
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      pollfd ready{out, POLLIN, 0};
      if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return true;
      if (!ReadSome()) return false;
    }
  }

  // SIGKILL, then everything the child wrote before it died.
  void KillAndReap() {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
    while (ReadSome()) {
    }
  }

  // The counter on the last complete line, or `none` before the first.
  int LastReported(int none) const {
    const size_t end = output.rfind('\n');
    if (end == std::string::npos) return none;
    const size_t start = end == 0 ? std::string::npos : output.rfind('\n', end - 1);
    const size_t begin = start == std::string::npos ? 0 : start + 1;
    return std::stoi(output.substr(begin, end - begin));
  }

 private:
  bool ReadSome() {
    char buffer[4096];
    const ssize_t count = read(out, buffer, sizeof buffer);
    if (count <= 0) return false;
    output.append(buffer, static_cast<size_t>(count));
    return true;
  }

  pid_t pid = -1;
  int out = -1;
  std::string output;
};

TEST(PrefsCrashTest, KilledWhileFlushingTheStoreKeepsEveryReportedFlush) {
  testkit::TempDir dir;
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> killAfterMs(0, 25);
  int lastFlushed = 0;
  for (int round = 0; round < 24; ++round) {
    SCOPED_TRACE("kill " + std::to_string(round));
    Child child(dir.Path());
    ASSERT_TRUE(child.Started());
    // Wait for the first flush (open can be slow under the sanitizers), then a random moment.
    const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(20);
    while (child.LastReported(-1) < 0 && Clock::now() < giveUp) {
      ASSERT_TRUE(child.ReadUntil(Clock::now() + std::chrono::milliseconds(5))) << "the child ended early";
    }
    ASSERT_GE(child.LastReported(-1), 0) << "the child never flushed";
    child.ReadUntil(Clock::now() + std::chrono::milliseconds(killAfterMs(random)));
    child.KillAndReap();
    const int reported = child.LastReported(-1);
    ASSERT_GT(reported, lastFlushed);
    lastFlushed = reported;

    EXPECT_EQ(testkit::QuerySqlite(dir / "prefs.db", "PRAGMA integrity_check"), "ok");
    LogCapture log;
    auto store = PrefsStore::OpenInFolder(dir.Path());
    EXPECT_EQ(log.CountErrors(), 0);
    const int stored = store->GetInt("counter");
    EXPECT_GE(stored, lastFlushed);
    EXPECT_LE(stored, lastFlushed + 1);  // at most the flush it was killed after, unreported
    // Both keys come from the same flush (compared whole, reported by their start).
    const std::string payload = store->GetString("payload");
    EXPECT_TRUE(payload == testkit::PrefsCrashPayload(stored))
        << "counter " << stored << ", payload starting " << payload.substr(0, 12);
  }
}

}  // namespace
}  // namespace glimmora
