/*
 * Checks which events get through AnalyticHandle before and after its service is ready, and in
 * what form. The handle starts not ready and InitSdkService decides by the dependency status
 * whether it begins to send, while the attribution calls go out regardless. Everything sent lands
 * in one recorder, so the order and the absence of events can be read from a single list.
 */
#include "game/services/AnalyticHandle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/services/AttributionTrackingEvent.h"
#include "tests/testkit/AnalyticsRecorder.h"
#include "tests/testkit/GameTest.h"

namespace glimmora {
namespace {

class AnalyticHandleTest : public testkit::GameTest {
 protected:
  // The recorder comes first, so the handle starts as the game's does: not ready.
  AnalyticHandleTest() { handle = &tree->CreateNode("AnalyticHandle").AddComponent<AnalyticHandle>(); }

  // Gives the names in the order sent, which lets one comparison show both what arrived and what
  // was dropped.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const AnalyticsEvent& event : analytics.Events()) names.push_back(event.name);
    return names;
  }

  testkit::AnalyticsRecorder analytics;
  AnalyticHandle* handle = nullptr;
};

TEST_F(AnalyticHandleTest, EventsBeforeTheServiceIsReadyAreDroppedNotSentLater) {
  handle->LogEvent("UI_click", "button", "button_story");
  handle->LogLevelStartStory(1, 1);
  AttributionTrackingEvent::SendEventShowReward();  // attribution needs no start-up
  handle->InitSdkService(DependencyStatus::Available);
  handle->LogEvent("UI_click", "button", "button_album");
  // Of the four events, the two logged through the handle before InitSdkService are missing, and
  // becoming ready does not bring them back.
  EXPECT_EQ(Names(), (std::vector<std::string>{"af_rewarded_ad_eligible", "UI_click"}));
  EXPECT_EQ(analytics.Events().back().params, (EventParams{{"button", "button_album"}}));
}

TEST_F(AnalyticHandleTest, AFailedDependencyCheckKeepsAnalyticsOffWithOneErrorLine) {
  // Created before the check runs, so that its error line is captured.
  LogCapture log;
  handle->InitSdkService(DependencyStatus::UnavailableDataFolder);
  handle->LogEvent("Album_apply", "Album_apply", 1);
  AttributionTrackingEvent::SendLevelAttributionEvent(3);
  // The attribution event still arrives after the failed check, while Album_apply does not.
  EXPECT_EQ(Names(), std::vector<std::string>{"af_achieved_level"});
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("UnavailableDataFolder"), std::string::npos);
}

TEST_F(AnalyticHandleTest, TwoParameterEventsSendTheirNumbersAsText) {
  handle->InitSdkService(DependencyStatus::Available);
  handle->LogLevelStartStory(13, 2);
  handle->LogLevelWinStory(13, 3);
  handle->LogDaiLyMission(4, 0);
  handle->LogEvent("Voice_Story", "Voice_Story_Skip", 13);
  std::vector<std::string> lines;
  for (const AnalyticsEvent& event : analytics.Events()) lines.push_back(event.name + " " + event.params.dump());
  // The quotes around 13 in the dumped parameters are the point: the numbers passed as int must
  // arrive as JSON strings.
  EXPECT_EQ(lines, (std::vector<std::string>{R"(Level_start {"level":"13","replay":"2"})",
                                             R"(Level_win {"level":"13","star":"3"})",
                                             R"(Level_win {"claim_reward":"4","day":"0"})",
                                             R"(Voice_Story {"Voice_Story_Skip":"13"})"}));
}

}  // namespace
}  // namespace glimmora
