/*
 * Tests the way of events from the stored queue to a collector, here a local HTTP server that
 * keeps the requests it gets. The uploader works through Tick: it reads a batch, posts it, and
 * removes it from the queue after a 2xx answer, or keeps it and waits longer before each new
 * attempt. Time is passed in by the tests, while the HTTP thread and the background worker run in
 * real time, so most tests tick in a loop until a condition holds. One test kills a child process
 * in the middle of an upload to show that the queued events survive.
 */
#include "game/services/AnalyticsUploader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "tests/testkit/LocalHttpServer.h"
#include "tests/testkit/RunConsent.h"
#include "tests/testkit/TempDir.h"

// POSIX leaves this declaration to the program; it is needed to hand the environment on to the
// child.
extern char** environ;

namespace glimmora {
namespace {

using testkit::LocalHttpServer;

// These two names carry the queue file and the collector's address to the child, and their absence
// marks an ordinary run.
constexpr const char* kChildQueue = "GLIMMORA_TEST_UPLOAD_CHILD_QUEUE";
constexpr const char* kChildUrl = "GLIMMORA_TEST_UPLOAD_CHILD_URL";

// Leaves the service unset; the first test below expects such an event to be stored as analytics.
AnalyticsEvent Click(int n) { return {.name = "UI_click", .params = {{"button", "button_" + std::to_string(n)}}}; }

// Ticks `uploader` at real time `now` until `done` holds (the HTTP thread and the background
// worker answer in real time meanwhile). False when it never did.
bool TickUntil(AnalyticsUploader& uploader, double now, const std::function<bool()>& done) {
  // At most 2000 rounds of 2 ms, so about 4 s or a little more. As `now` stays the same
  // throughout, a retry wait cannot run out inside the loop.
  for (int i = 0; i < 2000; ++i) {
    uploader.Tick(now);
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

// Wires an uploader to a queue on disk and to a local collector, with consent given. The order of
// the members matters: the folder exists before the queue opens its file in it, and the uploader,
// declared last, is destroyed before the queue it points to.
class AnalyticsUpload : public ::testing::Test {
 protected:
  AnalyticsUpload() {
    // 204 is the standing answer; a test that wants another one first adds it with ServeOnce.
    server.Serve("/collect", {.status = 204});
    uploader.queue = queue.get();
    uploader.settings.url = server.Url("/collect");
    // A small batch lets a handful of events fill several requests.
    uploader.settings.batchSize = 2;
  }

  std::size_t Sent() const { return server.Requests().size(); }
  // The events of each request received, as their JSON bodies.
  std::vector<nlohmann::json> Bodies() const {
    std::vector<nlohmann::json> bodies;
    for (const LocalHttpServer::Request& request : server.Requests()) bodies.push_back(nlohmann::json::parse(request.body));
    return bodies;
  }

  testkit::RunConsent consent{true};
  testkit::TempDir dir;
  std::unique_ptr<AnalyticsQueue> queue = AnalyticsQueue::Open(dir / AnalyticsQueue::kFileName);
  LocalHttpServer server;
  AnalyticsUploader uploader;
};

TEST_F(AnalyticsUpload, SendsBatchesOldestFirstAndRemovesEachAfterA2xx) {
  for (int n = 0; n < 5; ++n) queue->Add(Click(n));
  // Five events in batches of two make three requests: 2, 2 and 1. Idle is needed besides the
  // count, because the server has a request before the uploader has handled its answer.
  ASSERT_TRUE(TickUntil(uploader, 0, [&] { return Sent() == 3 && uploader.Idle(); }));
  const std::vector<nlohmann::json> bodies = Bodies();
  ASSERT_EQ(bodies.size(), 3u);
  EXPECT_EQ(bodies[0]["events"].size(), 2u);
  EXPECT_EQ(bodies[2]["events"].size(), 1u);
  EXPECT_EQ(bodies[0]["events"][0], nlohmann::json::parse(
                                        R"({"service": "analytics", "name": "UI_click", "params": {"button": "button_0"}})"));
  EXPECT_EQ(bodies[2]["events"][0]["params"]["button"], "button_4");
  EXPECT_EQ(server.Requests()[0].headers.at("content-type"), "application/json");
  EXPECT_TRUE(queue->JsonLines().empty());
}

TEST_F(AnalyticsUpload, AFailedBatchStaysQueuedAndIsRetriedAfterAGrowingWait) {
  LogCapture log;
  // The two one-time answers are used up in order, 500 and then 503, after which the third request
  // gets the standing 204.
  server.ServeOnce("/collect", {.status = 500});
  server.ServeOnce("/collect", {.status = 503});
  queue->Add(Click(0));
  ASSERT_TRUE(TickUntil(uploader, 100, [&] { return Sent() == 1 && uploader.Idle(); }));
  EXPECT_EQ(queue->JsonLines().size(), 1u) << "a 500 removes nothing";
  EXPECT_DOUBLE_EQ(uploader.NextAttempt(), 100 + uploader.settings.firstRetrySeconds);
  // Half a second before the wait ends, a tick must not start a request.
  uploader.Tick(100 + uploader.settings.firstRetrySeconds - 0.5);
  EXPECT_TRUE(uploader.Idle()) << "nothing is sent before the wait is over";

  const double second = uploader.NextAttempt();
  ASSERT_TRUE(TickUntil(uploader, second, [&] { return Sent() == 2 && uploader.Idle(); }));
  // The wait doubles: with a first wait of F the attempts come at 100, 100 + F and 100 + 3F.
  EXPECT_DOUBLE_EQ(uploader.NextAttempt(), second + 2 * uploader.settings.firstRetrySeconds);
  ASSERT_TRUE(TickUntil(uploader, uploader.NextAttempt(), [&] { return Sent() == 3 && uploader.Idle(); }));
  EXPECT_TRUE(queue->JsonLines().empty());
  EXPECT_EQ(Bodies()[0], Bodies()[2]) << "the same batch is sent again";
  EXPECT_EQ(log.Errors().size(), 1u) << "one line for a run of failures";
}

TEST_F(AnalyticsUpload, NothingLeavesWithoutConsentOrACollector) {
  queue->Add(Click(0));
  queue->JsonLines();  // written
  consent.Set(false);
  // Ticks at 0 to 19 s, first without consent and then without an address, so each condition is
  // shown to hold the event back by itself.
  for (int i = 0; i < 20; ++i) uploader.Tick(i);
  consent.Set(true);
  uploader.settings.url.clear();
  for (int i = 0; i < 20; ++i) uploader.Tick(i);
  EXPECT_TRUE(uploader.Idle());
  EXPECT_EQ(Sent(), 0u);
  EXPECT_EQ(queue->JsonLines().size(), 1u);
}

// Runs in a child process only (started by the test below): queues three events, starts their
// upload and waits to be killed while the collector has not answered yet.
TEST(AnalyticsUploadChild, QueuesAndUploadsUntilKilled) {
  const char* file = std::getenv(kChildQueue);
  const char* url = std::getenv(kChildUrl);
  // An ordinary run of all tests has neither variable set and skips here; otherwise the endless
  // loop below would hang it.
  if (!file || !url) GTEST_SKIP() << "started by AnalyticsUpload.AKillWhileABatchIsAwayLosesNothing";
  auto queue = AnalyticsQueue::Open(file);
  ASSERT_TRUE(queue);
  for (int n = 0; n < 3; ++n) queue->Add(Click(n));
  testkit::RunConsent consent(true);
  AnalyticsUploader uploader;
  uploader.queue = queue.get();
  uploader.settings.url = url;
  // Never returns: the parent's SIGKILL is the way out, so no destructor gets to tidy up the
  // queue.
  for (;;) {
    uploader.Tick(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

TEST_F(AnalyticsUpload, AKillWhileABatchIsAwayLosesNothing) {
  const std::string file = (dir / "child.sqlite").string();
  server.ServeOnce("/collect", {.status = 200, .delaySeconds = 60});  // the child never hears back
  const std::string filter = "--gtest_filter=AnalyticsUploadChild.*";
  // The child's own two variables come first, followed by a copy of everything this process has.
  std::vector<std::string> environment{std::string(kChildQueue) + "=" + file,
                                       std::string(kChildUrl) + "=" + server.Url("/collect")};
  for (char** variable = environ; *variable; ++variable) environment.emplace_back(*variable);
  std::vector<char*> envp;
  // The pointers refer into the strings of `environment`, so they are taken after the last one is
  // added. Both lists must end in a null pointer for posix_spawn.
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);
  // On Linux this path names the running executable, so the child is this same test program,
  // narrowed by the filter to the one child test.
  char program[] = "/proc/self/exe";
  std::vector<char*> argv{program, const_cast<char*>(filter.c_str()), nullptr};
  posix_spawn_file_actions_t quiet;  // the child's own test report is not this test's
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, program, &quiet, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&quiet);
  ASSERT_EQ(spawned, 0);
  // Waits up to about 15 s for the child's request. Once it has arrived, the batch is away and its
  // answer a minute off, which is the moment to kill.
  for (int i = 0; i < 3000 && Sent() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  kill(child, SIGKILL);
  int status = 0;
  // Reaps the child and makes sure it has ended before its queue file is opened here.
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  ASSERT_EQ(Sent(), 1u) << "the child posted its batch";

  auto after = AnalyticsQueue::Open(file);
  ASSERT_EQ(after->JsonLines().size(), 3u) << "nothing was removed without an answer";
  uploader.queue = after.get();
  // Raised from the fixture's 2 so that all three events leave in one request, comparable with the
  // child's.
  uploader.settings.batchSize = 10;
  ASSERT_TRUE(TickUntil(uploader, 0, [&] { return Sent() == 2 && uploader.Idle(); }));
  // The collector gets the same events twice: an unanswered batch is sent again, so delivery is at
  // least once and not exactly once.
  EXPECT_EQ(Bodies()[1], Bodies()[0]);
  EXPECT_TRUE(after->JsonLines().empty());
}

}  // namespace
}  // namespace glimmora
