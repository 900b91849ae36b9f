/*
 * Crashes child processes on purpose, reads back the report each one leaves, and drives its upload
 * to a local HTTP server. The crash happens in a death-test child while the assertions run in the
 * parent; the report passes from one to the other through `folder`. What LogPendingReports returns
 * is handed to the sender, whose ticks upload it once consent is given.
 */
#include "game/services/CrashReporter.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/Async.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "game/services/CrashReportSender.h"
#include "tests/testkit/LocalHttpServer.h"
#include "tests/testkit/RunConsent.h"
#include "tests/testkit/TempDir.h"

namespace glimmora {
namespace {

using testkit::LocalHttpServer;

class CrashReports : public ::testing::Test {
 protected:
  // A child process installs the handlers and runs `crash`, which ends it with `signal`; its
  // report is left in the folder, as after a crash of the game.
  void CrashAChild(int signal, const std::function<void()>& crash) {
    // The fast style forks without starting the test binary again, so the child inherits `folder`
    // and `crash` just as the parent holds them.
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
          CrashReporter::Install(folder, "9.8.7");
          CrashReporter::Main().ReportUncaughtExceptionsAsFatal();
          crash();
        },
        ::testing::KilledBySignal(signal), "");
  }
  void CrashAChild(int signal) {
    CrashAChild(signal, [signal] { raise(signal); });
  }
  // Ticks the sender until the server has had `requests` requests and nothing is under way.
  void Send(CrashReportSender& sender, std::size_t requests) {
    // `requests` is the server's total so far, not the number of new ones. The wait gives up after
    // 2000 rounds without failing, so callers check the count themselves.
    for (int i = 0; i < 2000 && !(sender.Idle() && server.Requests().size() >= requests); ++i) {
      sender.Tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    WaitForBackgroundJobs();  // the removal
  }

  testkit::TempDir dir;
  std::filesystem::path folder = dir / CrashReporter::kFolderName;
  LocalHttpServer server;
};

TEST_F(CrashReports, AFatalSignalLeavesAReportTheNextStartLogs) {
  const struct {
    int signal;
    std::function<void()> crash;
    const char* reason;  // the report's reason line, none when empty
  } cases[] = {
      {SIGSEGV, [] { raise(SIGSEGV); }, ""},
      {SIGABRT, [] { raise(SIGABRT); }, ""},
      {SIGABRT, [] { std::thread([] { throw std::runtime_error("the wardrobe fell"); }).join(); },
       "reason: uncaught exception: the wardrobe fell\n"},
  };
  // The third case throws on a thread of its own because an exception leaving a thread's function
  // ends in std::terminate, and so in SIGABRT; GoogleTest would catch one thrown directly in the
  // death-test statement.
  for (const auto& [signal, crash, reason] : cases) {
    CrashAChild(signal, crash);
    LogCapture log;
    const std::vector<CrashReport> reports = CrashReporter::LogPendingReports(folder);
    ASSERT_EQ(reports.size(), 1u);
    const std::string& text = reports[0].text;
    EXPECT_EQ(text.rfind("signal: " + std::to_string(signal) + " (", 0), 0u) << text;
    EXPECT_NE(text.find("version: 9.8.7"), std::string::npos);
    EXPECT_NE(text.find("backtrace:\n"), std::string::npos);
    EXPECT_EQ(text.find("reason: ") != std::string::npos, *reason != '\0') << text;
    if (*reason) {
      EXPECT_NE(text.find(reason), std::string::npos) << text;
    }
    // "backtrace:\n" is 11 characters long, so the text must go on for at least two more after the
    // heading.
    EXPECT_GT(text.size(), text.find("backtrace:\n") + 12) << "the backtrace has frames";
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find(text), std::string::npos);
    // Each round expects exactly one pending report, so this one must be gone before the next
    // crash.
    RemoveFile(reports[0].file);
  }
}

TEST_F(CrashReports, AReportIsUploadedThenRemovedOnlyWithConsentAndA2xx) {
  CrashAChild(SIGSEGV);
  server.ServeOnce("/crash", {.status = 500});
  server.Serve("/crash", {.status = 201});
  testkit::RunConsent consent(false);
  CrashReportSender sender;
  sender.url = server.Url("/crash");

  sender.reports = CrashReporter::LogPendingReports(folder);
  for (int i = 0; i < 10; ++i) sender.Tick();
  EXPECT_TRUE(server.Requests().empty()) << "no consent, no upload";

  consent.Set(true);
  Send(sender, 1);  // the 500
  ASSERT_EQ(server.Requests().size(), 1u);
  ASSERT_EQ(CrashReporter::PendingReports(folder).size(), 1u) << "kept for the next start";

  // The 500 was served once and is used up, so this attempt gets the 201.
  sender.reports = CrashReporter::LogPendingReports(folder);  // the next start
  Send(sender, 2);
  ASSERT_EQ(server.Requests().size(), 2u);
  const nlohmann::json body = nlohmann::json::parse(server.Requests()[1].body);
  EXPECT_NE(body["report"].get<std::string>().find("version: 9.8.7"), std::string::npos);
  EXPECT_TRUE(CrashReporter::PendingReports(folder).empty());
}

}  // namespace
}  // namespace glimmora
