/*
 * Nests two log captures to show that only the innermost receives lines, and that its destruction
 * hands logging back to the one around it.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace glimmora {

TEST(Log, CaptureSeesOrdinaryAndErrorLinesAndRestoresSinkAfter) {
  {
    LogCapture capture;
    Log::Info("hello");
    Log::Error("broken thing");
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Info);
    EXPECT_EQ(capture.Errors(), std::vector<std::string>{"broken thing"});
    EXPECT_TRUE(capture.Contains("broken"));
    {
      // Scoped on purpose: the outer capture resumes only when this one is destroyed.
      LogCapture inner;
      Log::Info("inner only");
      EXPECT_TRUE(inner.Contains("inner only"));
    }
    Log::Info("after inner");
    EXPECT_FALSE(capture.Contains("inner only"));
    EXPECT_TRUE(capture.Contains("after inner"));
  }
}

}  // namespace glimmora
