/*
 * Plays house videos through the ads manager and checks when a reward is paid, what is reported
 * and when a video is on offer. ShowVideo takes an action and a reason; the action stays pending
 * until a reward arrives, which in normal play is when a video watched to its end is closed. A
 * video has to load for kLoadSeconds first, so tests call StartWithVideo or WaitForLoad before a
 * request that is meant to play. Time moves only as far as `driver` runs it.
 */
#include "tests/game/services/RewardedVideoTest.h"

#include <string>
#include <vector>

#include "engine/platform/AppLifecycle.h"
#include "game/services/AttributionTrackingEvent.h"
#include "game/services/RewardFor.h"

namespace glimmora {
namespace {

using Service = AnalyticsService;

class RewardedVideo : public testkit::RewardedVideoTest {
 protected:
  // Searches from the newest event back, so a test that plays several videos gets the report of
  // the last one. Without a match the test is marked failed but goes on with an empty event.
  AnalyticsEvent LastRevenue() {
    const std::vector<AnalyticsEvent> events = analytics.Events();
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
      if (it->name == AttributionTrackingEvent::kAdRevenueEvent) return *it;
    }
    ADD_FAILURE() << "no revenue report";
    return {};
  }
};

TEST_F(RewardedVideo, PaysOnlyAfterTheWholeVideoOnRealTime) {
  StartWithVideo();
  tree->time.timeScale = 0;  // a popup has stopped game time: the video still runs
  int rewards = 0;
  Ads().ShowVideo([&rewards] { ++rewards; }, RewardFor::EarnDiamond);
  driver.Frames(1);
  EXPECT_TRUE(player->GetNode().Visible());

  driver.Seconds(HouseVideoPanel::kVideoSeconds - 0.1);
  EXPECT_FALSE(CloseButtonShown());
  player->Close();  // refused before the end
  TapClose();
  EXPECT_TRUE(player->GetNode().Visible());
  EXPECT_EQ(rewards, 0);

  // The wait above stopped about 0.1 seconds short of the end; these 0.15 seconds carry the video
  // just past it.
  driver.Seconds(0.15);
  EXPECT_TRUE(CloseButtonShown());
  EXPECT_EQ(rewards, 0);  // the reward comes with the close
  TapClose();
  EXPECT_FALSE(player->GetNode().Visible());
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(log.Contains("Rewarded video: reward earned at EarnDiamond"));
}

TEST_F(RewardedVideo, ClosedBeforeItsEndPaysNothingAndKeepsTheActionForTheNextVideo) {
  StartWithVideo();
  int rewards = 0;
  Ads().ShowVideo([&rewards] { ++rewards; }, RewardFor::GetKeys);
  driver.Seconds(2);
  // Hiding the node counts as a close, though neither Close nor the button was used.
  player->GetNode().SetActive(false);  // something took the player away mid-video
  driver.Frames(1);
  EXPECT_EQ(rewards, 0);
  EXPECT_TRUE(log.Contains("House video quality: GetKeys played 2.0 s, closed before its end, no reward"));

  // The close asked for the next video; a request without an action plays it for the old one.
  WaitForLoad();
  Ads().ShowVideo(nullptr, RewardFor::GetKeys);
  WatchToTheEnd();
  TapClose();
  EXPECT_EQ(rewards, 1);
}

TEST_F(RewardedVideo, AVideoIsAvailableOneLoadDelayAfterTheRequest) {
  // Service() calls a function while Service:: names the alias above, because the lookup of a name
  // before :: ignores functions.
  EXPECT_FALSE(Service().IsRewardedVideoAvailable());  // not started
  Ads().InitMediation();
  EXPECT_TRUE(
      log.Contains("House videos integration: player found, consent given, do_not_sell=false, "
                   "is_child_directed=false"));
  driver.Seconds(HouseVideoService::kLoadSeconds - 0.1);
  EXPECT_FALSE(Service().IsRewardedVideoAvailable());
  driver.Seconds(0.15);
  EXPECT_TRUE(Service().IsRewardedVideoAvailable());
  EXPECT_EQ(Names(Service::Attribution), std::vector<std::string>{"af_rewarded_api_called"});

  // Showing uses the video up; the next one is loaded at once and ready a load delay later.
  Ads().ShowVideo(nullptr, RewardFor::BuyItem);
  driver.Frames(1);
  EXPECT_FALSE(Service().IsRewardedVideoAvailable());
  // The next load began when this video was shown, so it is done by the time the video closes,
  // without a further wait.
  WatchToTheEnd();
  TapClose();
  EXPECT_TRUE(Service().IsRewardedVideoAvailable());
}

TEST_F(RewardedVideo, WithoutANetworkNoVideoLoadsAndARequestShowsTheNotice) {
  // Set before the start, because the network is already checked when the first video is to be
  // loaded.
  SetNetworkReachableOverride(false);
  StartWithVideo();
  EXPECT_TRUE(log.Contains("House videos: no network, no video loaded"));
  int rewards = 0;
  Ads().ShowVideo([&rewards] { ++rewards; }, RewardFor::DailyReward);
  driver.Frames(1);
  EXPECT_FALSE(player->GetNode().Visible());
  EXPECT_TRUE(NoticeShows(AdsManager::kNoAds));
  // The request counts as eligible even though there is no video to show; with the ads switch off
  // it does not.
  EXPECT_EQ(Names(Service::Attribution), std::vector<std::string>{"af_rewarded_ad_eligible"});

  // The request asked for a load: once the network is back, the next request plays.
  SetNetworkReachableOverride(true);
  WaitForLoad();
  // The null action leaves the pending one in place, so this video pays the request that failed
  // earlier.
  Ads().ShowVideo(nullptr, RewardFor::DailyReward);
  WatchToTheEnd();
  TapClose();
  EXPECT_EQ(rewards, 1);

  // A loaded video is not offered while the network is down.
  WaitForLoad();
  SetNetworkReachableOverride(false);
  EXPECT_FALSE(Service().IsRewardedVideoAvailable());
}

TEST_F(RewardedVideo, ReportsCarryTheImpressionData) {
  StartWithVideo();
  Ads().ShowVideo(nullptr, RewardFor::FullSet);
  // One frame is enough for both the display and its revenue to be reported; the video need not
  // end.
  driver.Frames(1);
  EXPECT_EQ(Names(Service::Attribution), (std::vector<std::string>{"af_rewarded_api_called", "af_rewarded_ad_eligible",
                                                                   "af_rewarded_ad_displayed", "ad_revenue"}));

  EXPECT_EQ(LastRevenue().params, EventParams::parse(R"({"network_label": "glimmora_house", "network_type": "house",
      "revenue": 0.0, "currency": "USD", "country": "ZZ", "ad_unit": "house_outfits", "ad_type": "rewarded_video", "placement": "FullSet",
      "ecpm_payload": ""})"));
  // The analytics event: the six parameters, in their order.
  ASSERT_EQ(Names(Service::Analytics), std::vector<std::string>{"ad_impression"});
  // Comparing the dumped text makes the key order count, and the value must stay 0.0 rather than
  // 0.
  EXPECT_EQ(analytics.Events().back().params.dump(),
            R"({"ad_platform":"glimmora_house","ad_source":"glimmora_house","ad_unit_name":"house_outfits",)"
            R"("ad_format":"rewarded_video","currency":"USD","value":0.0})");
}

TEST_F(RewardedVideo, AnImpressionWithoutRevenueReportsNothing) {
  // Calls the handler directly with the revenue left unset; neither the analytics event nor the
  // revenue report may follow.
  MediationUtils::ins->OnImpressionData({.adUnit = "rewarded_video", .placement = "BuyItem"});
  EXPECT_TRUE(analytics.Events().empty());
}

TEST_F(RewardedVideo, EveryReasonPlaysAndPaysAtItsOwnPlacement) {
  StartWithVideo();
  for (const RewardFor reason : {RewardFor::BuyItem, RewardFor::EarnDiamond, RewardFor::GetKeys, RewardFor::GetXReward,
                                 RewardFor::DailyReward, RewardFor::FullSet}) {
    const std::string name(RewardForName(reason));
    int rewards = 0;
    Ads().ShowVideo([&rewards] { ++rewards; }, reason);
    // The ads manager and MediationUtils each hold the reason, and the two must agree.
    EXPECT_EQ(Ads().rewardFor, reason) << name;
    EXPECT_EQ(MediationUtils::ins->rewardFor, reason) << name;
    WatchToTheEnd();
    TapClose();
    EXPECT_EQ(rewards, 1) << name;
    EXPECT_EQ(LastRevenue().params["placement"], name);
    EXPECT_TRUE(log.Contains("reward earned at " + name)) << name;
    // Showing used the video up, so the next round needs a fresh one.
    WaitForLoad();
  }
  // Pins the number, so that a reason inserted before FullSet does not shift it unnoticed.
  EXPECT_EQ(static_cast<int>(RewardFor::FullSet), 5);
}

TEST_F(RewardedVideo, WithTheAdsSwitchOffEveryRequestOnlyShowsTheNotice) {
  StartWithVideo();
  AdsManager::HIEN_QC(0);
  EXPECT_EQ(prefs->GetInt(AdsManager::kAdsSwitchKey), 0);
  int rewards = 0;
  Ads().ShowVideo([&rewards] { ++rewards; }, RewardFor::BuyItem);
  driver.Frames(1);
  EXPECT_TRUE(NoticeShows(AdsManager::kNoAds));
  EXPECT_FALSE(player->GetNode().Visible());
  EXPECT_TRUE(Names(Service::Attribution) == std::vector<std::string>{"af_rewarded_api_called"});  // no eligible
  Ads().OnRewarded();  // the action was kept: a reward still pays it
  EXPECT_EQ(rewards, 1);

  prefs->DeleteKey(AdsManager::kAdsSwitchKey);  // absent: on
  Ads().ShowVideo(nullptr, RewardFor::BuyItem);
  driver.Frames(1);
  EXPECT_TRUE(player->GetNode().Visible());
}

TEST_F(RewardedVideo, ARewardRunsThePendingActionOnce) {
  int first = 0, second = 0;
  Ads().ShowVideo(
      [&] {
        ++first;
        // OnRewarded has to take the action out before running it. Clearing it afterwards would
        // lose the action stored here, and `second` would stay 0; not clearing it would run an
        // action twice. The third call finds nothing pending.
        Ads().ShowVideo([&second] { ++second; }, RewardFor::BuyItem);  // the action asks for another video
      },
      RewardFor::BuyItem);
  Ads().OnRewarded();
  Ads().OnRewarded();  // the new request's action, not the first one again
  Ads().OnRewarded();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(RewardedVideo, APausedAppHoldsTheVideo) {
  StartWithVideo();
  Ads().ShowVideo(nullptr, RewardFor::GetXReward);
  driver.Seconds(1);
  AppLifecycle::applicationPaused.Publish(true);
  // A whole video length passes during the pause and must not count. One second was played before
  // it, so kVideoSeconds - 1 remains afterwards, plus 0.05 to get past the end.
  driver.Seconds(HouseVideoPanel::kVideoSeconds);
  EXPECT_FALSE(CloseButtonShown());
  AppLifecycle::applicationPaused.Publish(false);
  driver.Seconds(HouseVideoPanel::kVideoSeconds - 1 + 0.05);
  EXPECT_TRUE(CloseButtonShown());
}

TEST_F(RewardedVideo, TheServiceStartsOnce) {
  Ads().InitMediation();
  // The second call must leave the running service as it is and just log that it was ignored.
  Ads().InitMediation();
  EXPECT_TRUE(log.Contains("House videos: already started; the second start is ignored"));
  EXPECT_TRUE(Service().Initialized());
}

}  // namespace
}  // namespace glimmora
