/*
 * Sends LocalAnalytics its three kinds of report and checks that each becomes one stored event and
 * one log line, and that a full store drops its oldest event. Both tests create the LogCapture
 * before reporting, so that it catches the lines.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/services/LocalAnalytics.h"

namespace glimmora {
namespace {

TEST(LocalAnalytics, KeepsEachEventAndWritesOneLogLine) {
  LogCapture log;
  LocalAnalytics analytics;
  analytics.LogEvent("Ads_reward", {{"ads_place", "Ads_chest"}});
  analytics.SendAttributionEvent("af_rewarded_ad_displayed", EventParams::object());
  analytics.ReportAdRevenue({.networkLabel = "glimmora_house", .networkType = "house", .currency = "USD"});

  ASSERT_EQ(analytics.Events().size(), 3u);
  EXPECT_EQ(analytics.Events()[0].service, LocalAnalytics::Service::Analytics);
  EXPECT_EQ(analytics.Events()[0].params["ads_place"], "Ads_chest");
  EXPECT_EQ(analytics.Events()[2].name, "glimmora_house");
  EXPECT_EQ(log.Lines().size(), 3u);
  EXPECT_TRUE(log.Contains(R"(Analytics analytics: Ads_reward {"ads_place":"Ads_chest"})"));
  EXPECT_TRUE(log.Contains("Analytics attribution: af_rewarded_ad_displayed {}"));
  EXPECT_TRUE(
      log.Contains(R"(Analytics ad revenue: glimmora_house {"network_type":"house","revenue":0.0,"currency":"USD"})"));
}

TEST(LocalAnalytics, KeepsOnlyTheLatestEvents) {
  LogCapture log;  // keeps the console quiet
  LocalAnalytics analytics;
  // The `<=` sends kMaxEvents + 1 events, one more than fits, so just event_0 is pushed out and
  // event_1 becomes the front.
  for (std::size_t i = 0; i <= LocalAnalytics::kMaxEvents; ++i) {
    analytics.LogEvent("event_" + std::to_string(i), EventParams::object());
  }
  EXPECT_EQ(analytics.Events().size(), LocalAnalytics::kMaxEvents);
  EXPECT_EQ(analytics.Events().front().name, "event_1");
}

}  // namespace
}  // namespace glimmora
