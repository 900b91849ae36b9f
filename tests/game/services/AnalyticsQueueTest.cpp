/*
 * Tests the stored queue of analytics events: order, survival across a close, the size limit,
 * batches and recovery from a damaged file. Events go in through Add and come out either as JSON
 * lines, which the tests compare whole, or as a batch that is removed by its last id once
 * delivered. Writes and batch reads run as background jobs, so a test that needs a result waits
 * for them first.
 */
#include "game/services/AnalyticsQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "tests/testkit/TempDir.h"

namespace glimmora {
namespace {

// Odd numbers go to attribution and even ones to analytics, so neighbouring events differ in
// service as well as in name.
AnalyticsEvent Numbered(int n) {
  return {.service = n % 2 ? AnalyticsService::Attribution : AnalyticsService::Analytics,
          .name = "event_" + std::to_string(n),
          .params = {{"n", std::to_string(n)}}};
}

// Must match the queue's own text to the byte, key order included: Line(1) is the attribution
// event named event_1 with n as the string "1".
std::string Line(int n) {
  return std::string("{\"service\":\"") + (n % 2 ? "attribution" : "analytics") + "\",\"name\":\"event_" +
         std::to_string(n) + "\",\"params\":{\"n\":\"" + std::to_string(n) + "\"}}";
}

TEST(AnalyticsQueue, KeepsEventsOldestFirstAcrossAClose) {
  testkit::TempDir dir;
  const auto file = dir / AnalyticsQueue::kFileName;
  {
    auto queue = AnalyticsQueue::Open(file);
    ASSERT_TRUE(queue);
    for (int n = 0; n < 3; ++n) queue->Add(Numbered(n));
  }  // closed with its writes done, as a kill after the worker's job leaves it
  auto reopened = AnalyticsQueue::Open(file);
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->JsonLines(), (std::vector<std::string>{Line(0), Line(1), Line(2)}));
}

TEST(AnalyticsQueue, DropsTheOldestPastItsLimitWithOneLogLine) {
  LogCapture log;
  auto queue = AnalyticsQueue::Open(":memory:", 3);
  ASSERT_TRUE(queue);
  // With a limit of 3, events 0 and 1 are dropped and 2, 3 and 4 stay.
  for (int n = 0; n < 5; ++n) queue->Add(Numbered(n));
  EXPECT_EQ(queue->JsonLines(), (std::vector<std::string>{Line(2), Line(3), Line(4)}));
  int dropLines = 0;
  for (const LogLine& line : log.Lines()) dropLines += line.text.find("dropped its 2 oldest") != std::string::npos;
  EXPECT_EQ(dropLines, 1) << "five events added in one frame are one write";
}

TEST(AnalyticsQueue, ABatchIsTheOldestEventsAndRemovingItLeavesTheRest) {
  auto queue = AnalyticsQueue::Open(":memory:");
  for (int n = 0; n < 4; ++n) queue->Add(Numbered(n));
  AsyncResult<AnalyticsBatch> read = queue->ReadBatch(3);
  // The read is asynchronous, so its result may be taken only after the worker has finished.
  WaitForBackgroundJobs();
  const AnalyticsBatch& batch = read.Get();
  EXPECT_EQ(batch.count, 3u);
  EXPECT_EQ(batch.body, "{\"events\":[" + Line(0) + "," + Line(1) + "," + Line(2) + "]}");
  queue->Add(Numbered(4));  // arrives while the batch is away
  // Removal goes by id: events up to the batch's last one go, while event 3, left out of the
  // batch, and event 4, added since, both stay.
  queue->Remove(batch.lastId);
  EXPECT_EQ(queue->JsonLines(), (std::vector<std::string>{Line(3), Line(4)}));
}

TEST(AnalyticsQueue, ADamagedFileIsReplacedByAFreshQueue) {
  testkit::TempDir dir;
  const auto file = dir / AnalyticsQueue::kFileName;
  // 4096 bytes of x are not a database, so opening has to notice the damage, log one error and
  // still return a usable queue.
  const std::string junk(4096, 'x');
  ASSERT_TRUE(WriteFileAtomic(file, {reinterpret_cast<const std::uint8_t*>(junk.data()), junk.size()}));
  LogCapture log;
  auto queue = AnalyticsQueue::Open(file);
  ASSERT_TRUE(queue);
  queue->Add(Numbered(0));
  EXPECT_EQ(queue->JsonLines(), std::vector<std::string>{Line(0)});
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("unreadable"), std::string::npos);
}

}  // namespace
}  // namespace glimmora
