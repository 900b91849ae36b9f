/*
 * Checks that, without a rumble device, two impacts in a row log two lines and are not merged into
 * one; with a device the test is skipped.
 */
#include "engine/platform/Haptics.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace glimmora {
namespace {

TEST(Haptics, WithoutADeviceEachImpactLogsALine) {
  if (Haptics::HasDevice()) GTEST_SKIP() << "this machine has a rumble device";
  LogCapture log;
  Haptics::LightImpact();
  Haptics::LightImpact();
  const std::vector<LogLine> lines = log.Lines();
  ASSERT_EQ(lines.size(), 2u);
  for (const LogLine& line : lines) EXPECT_EQ(line.text, "Haptics: light impact (no haptic device)");
}

}  // namespace
}  // namespace glimmora
