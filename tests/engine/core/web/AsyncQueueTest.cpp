// The browser's background queue (engine/core/web/Async.cpp), built natively: there it runs
// between frames within a time budget instead of on a worker thread.
#include "engine/core/Async.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace glimmora {
namespace {

TEST(BrowserJobQueue, ATinyBudgetRunsOneStepACallAndKeepsTheOrder) {
  std::vector<std::string> ran;
  int step = 0;
  AsyncResult<int> stepped = RunAsyncInSteps([&ran, &step]() -> std::optional<int> {
    ran.push_back("step " + std::to_string(++step));
    return step < 3 ? std::nullopt : std::optional<int>(step);
  });
  AsyncResult<bool> after = RunAsync([&ran] {
    ran.push_back("after");
    return true;
  });
  const std::vector<std::vector<std::string>> expected = {
      {"step 1"}, {"step 1", "step 2"}, {"step 1", "step 2", "step 3"}, {"step 1", "step 2", "step 3", "after"}};
  for (const std::vector<std::string>& afterCall : expected) {
    RunBackgroundJobsFor(0);
    EXPECT_EQ(ran, afterCall);
  }
  ASSERT_TRUE(stepped.IsDone() && after.IsDone());
  EXPECT_EQ(stepped.Get(), 3);
  EXPECT_EQ(BackgroundJobsQueued(), 2u);
}

TEST(BrowserJobQueue, ABudgetRunsStepsAndJobsUntilItIsSpent) {
  int steps = 0;
  AsyncResult<int> stepped = RunAsyncInSteps([&steps]() -> std::optional<int> {
    return ++steps < 5 ? std::nullopt : std::optional<int>(steps);
  });
  AsyncResult<int> after = RunAsync([] { return 7; });
  RunBackgroundJobsFor(10.0);  // far more than these take
  ASSERT_TRUE(stepped.IsDone() && after.IsDone());
  EXPECT_EQ(stepped.Get(), 5);
  EXPECT_EQ(after.Get(), 7);
}

}  // namespace
}  // namespace glimmora
