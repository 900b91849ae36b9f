#include "engine/core/Async.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace glimmora {
namespace {

// A job in three steps between two plain jobs: its steps run in turn, and the job queued after
// it waits for its last step (writes to one file must never overtake each other).
TEST(Async, StepsOfAJobRunInOrderBeforeLaterJobs) {
  std::vector<std::string> ran;  // touched only by the worker until it is idle
  AsyncResult<int> before = RunAsync([&ran] {
    ran.push_back("before");
    return 1;
  });
  int step = 0;
  AsyncResult<std::string> stepped = RunAsyncInSteps([&ran, &step]() -> std::optional<std::string> {
    ran.push_back("step " + std::to_string(++step));
    if (step < 3) return std::nullopt;
    return "done in " + std::to_string(step);
  });
  AsyncResult<int> after = RunAsync([&ran] {
    ran.push_back("after");
    return 2;
  });
  WaitForBackgroundJobs();
  ASSERT_TRUE(before.IsDone() && stepped.IsDone() && after.IsDone());
  EXPECT_EQ(stepped.Get(), "done in 3");
  EXPECT_EQ(ran, (std::vector<std::string>{"before", "step 1", "step 2", "step 3", "after"}));
}

}  // namespace
}  // namespace glimmora
