// The daily missions popup: rows as the record says, claims that pay diamonds or the day's
// piece, the all-missions goal, the countdown to midnight and the new draw at midnight; and the
// home dot with the progress free creation and the buy popup report.
#include <string>

#include "engine/platform/Keyboard.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/avatar/DailyMissionManager.h"
#include "game/avatar/DataGem.h"
#include "game/avatar/DataItemManager.h"
#include "game/avatar/UnlockItemManager.h"
#include "game/home/DailyMissionItem.h"
#include "game/home/DailyMissionPanel.h"
#include "game/home/HomePanel.h"
#include "game/home/UnlockItemPanel.h"
#include "game/services/HouseVideoPanel.h"
#include "tests/game/editor/EditorScreensTest.h"

namespace glimmora {
namespace {

using enum TypeItem;

// Each test puts a known record in place of the drawn missions, then opens the popup from home and
// checks both the rows and the stored record.
class DailyMissionPanelTest : public testkit::EditorScreensTest {
 protected:
  DailyMissionPanelTest() {
    // The clock is set before loading, so the day's missions belong to a known date, and noon
    // keeps midnight out of reach of the tests that don't set a later time.
    WallClock::StartAt(ParseLocalTime("2026-12-25T12:00:00")->unixSeconds);
    FinishLoading();
  }
  // The wall clock is shared by the whole process, so a test run after this one would otherwise
  // keep the pinned date.
  ~DailyMissionPanelTest() override { WallClock::UseSystemClock(); }

  DailyMissionManager& Missions() { return *DailyMissionManager::Instance(); }
  DailyMissionPanel& Panel() { return *Ui().DailyMissionPanel(); }
  // Rows are numbered from 1 while DataMissions counts from 0: Row(3) shows DataMissions[2].
  DailyMissionItem& Row(int number) { return *Panel().DailyMissionItems[static_cast<std::size_t>(number - 1)]; }
  // Today's missions made known: save an avatar (reached), collect 100 diamonds (40 so far),
  // three stars (claimed) paying the day's piece.
  void KnownMissions() {
    DataDailyMission& record = Missions().dataDailyMission;
    // Fields not named here take their defaults, so received is not set on any mission. The first
    // and third are unlocked but not received, which leaves both with a reward to claim.
    record.DataMissions = {
        {.id = 5, .count = 1, .required = 1, .rewardGem = 30, .unlocked = true, .decription = "MISSION_SAVE_AVATAR"},
        {.id = 3, .count = 40, .required = 100, .rewardGem = 60, .decription = "MISSION_LEVEL_DIAMONDS"},
        {.id = 2, .count = 3, .required = 3, .rewardGem = 150, .isDropItem = true, .unlocked = true,
         .decription = "MISSION_THREE_STARS"}};
    // Two of the three missions are reached, so the goal stands at 2 of 3.
    record.DataDayMission = {.count = 2, .required = 3, .rewardGem = 100, .decription = "Complete all daily missions"};
    record.DataItemUnlock = {.spriteShow = "Story/reward_sets/renamed", .itemShow = {wings, 7, -1},
                             .ListItemsUnlock = {{wings, 7, -1}}};
    Missions().SaveData();
  }
  void Open() {
    Tap(Ui().HomePanel()->buttonDailyMission->GetNode());
    Seconds(0.7);
  }
  // A null node counts as not shown. Visible is asked instead of the node's own flag, so a hidden
  // parent counts too.
  static bool Shown(const Node* node) { return node && node->Visible(); }
};

TEST_F(DailyMissionPanelTest, RowsShowProgressClaimOrTickAndTheHardRowItsPiece) {
  KnownMissions();
  Open();
  EXPECT_TRUE(Shown(&Row(1).buttonClaim->GetNode()));
  EXPECT_FALSE(Shown(&Row(1).progress->GetNode()));
  EXPECT_EQ(Row(1).reward->text, "30");
  EXPECT_TRUE(Shown(Row(1).iconGem));
  EXPECT_EQ(Row(2).progress->text, "40/100");
  EXPECT_TRUE(Shown(&Row(2).progress->GetNode()));
  EXPECT_FALSE(Shown(&Row(2).buttonClaim->GetNode()));
  // The stored picture is gone: the piece's catalog picture shows instead.
  EXPECT_FALSE(Shown(Row(3).iconGem));
  EXPECT_EQ(Row(3).iconItem->sprite, DataItemManager::Instance()->GetSpriteById(wings, 7));
  EXPECT_EQ(Panel().progressAll->text, "2/3");
  // The goal's button stays away while 2 of 3 missions are done.
  EXPECT_FALSE(Shown(&Panel().buttonAll->GetNode()));
}

TEST_F(DailyMissionPanelTest, ClaimingPaysTheDiamondsOnceAndThePieceThroughTheShowcase) {
  KnownMissions();
  // Read before the popup opens; the checks compare against this balance and don't depend on the
  // starting amount.
  const int gems = DataGem::GEM();
  Open();
  Tap(Row(1).buttonClaim->GetNode());
  Seconds(4);
  EXPECT_EQ(DataGem::GEM(), gems + 30);
  EXPECT_TRUE(Shown(Row(1).tickReceived));
  EXPECT_FLOAT_EQ(Row(1).canvasGroup->alpha, DailyMissionItem::kReceivedAlpha);
  EXPECT_TRUE(Missions().dataDailyMission.DataMissions[0].received);

  Tap(Row(3).buttonClaim->GetNode());
  Seconds(0.5);
  // Half a second in, the showcase is up and the piece already counts as unlocked, so the unlock
  // does not wait for the showcase to be closed.
  EXPECT_TRUE(Ui().UnlockItemPanel()->Visible());
  EXPECT_TRUE(UnlockItemManager::Instance()->CheckItemIsUnlock(wings, 7));
  Seconds(3);
  // The third mission's record also has a rewardGem of 150. The balance staying at +30 shows that
  // isDropItem takes its place.
  EXPECT_EQ(DataGem::GEM(), gems + 30);  // the piece row pays no diamonds
  EXPECT_TRUE(Missions().dataDailyMission.DataMissions[2].received);
}

TEST_F(DailyMissionPanelTest, TheGoalIsClaimedOnceItsMissionsAreDone) {
  KnownMissions();
  // 40 + 60 = 100 completes the second mission, which takes the goal from 2 to 3 of 3. This
  // happens before opening, so the popup comes up with the goal's button.
  Missions().UpdateMission(DailyMissionManager::kLevelDiamonds, 60);
  const int gems = DataGem::GEM();
  Open();
  ASSERT_TRUE(Shown(&Panel().buttonAll->GetNode()));
  Tap(Panel().buttonAll->GetNode());
  Seconds(4);
  // The 100 is the goal's own reward. The second mission's 60 is not included, as that row has not
  // been claimed.
  EXPECT_EQ(DataGem::GEM(), gems + 100);
  EXPECT_TRUE(Shown(Panel().iconTickAll));
  EXPECT_EQ(Missions().MISSION_COMPLETE_IN_DAY(), 1);
  EXPECT_TRUE(Missions().dataDailyMission.DataDayMission.received);
}

TEST_F(DailyMissionPanelTest, TheCountdownRunsToMidnightWhereTheMissionsAreDrawnAnew) {
  // Moves the clock from noon to 30 s before midnight on the same date, so the loaded missions are
  // still today's.
  WallClock::StartAt(ParseLocalTime("2026-12-25T23:59:30")->unixSeconds);
  KnownMissions();
  Open();
  // Opening took about 0.7 s, yet 30 is shown: a second counts down when it has fully passed.
  // After one more second, at about 1.7 s, it reads 29.
  EXPECT_EQ(Panel().countDown->text, "00:00:30");
  Seconds(1);
  EXPECT_EQ(Panel().countDown->text, "00:00:29");
  // Brings the clock to nearly two seconds past midnight. The popup closes by itself and the
  // record moves to the new date.
  Seconds(30);
  EXPECT_FALSE(Panel().Visible());
  EXPECT_EQ(Missions().dataDailyMission.dayMission, "2026-12-26");
  // The known counts were 1, 40 and 3, so zeros throughout mean that the missions were replaced.
  for (const DataMissionItem& mission : Missions().dataDailyMission.DataMissions) EXPECT_EQ(mission.count, 0);
}

TEST_F(DailyMissionPanelTest, TheHKeyClosesThePopupAndDrawsTheMissionsAnew) {
  KnownMissions();
  Open();
  Keyboard::BeginFrame();
  Keyboard::Press("H");
  driver.Frames(1);
  // Starts a new input frame so the press belongs to the one frame just run, and the 0.7 s that
  // follow don't see it again.
  Keyboard::BeginFrame();
  Seconds(0.7);
  EXPECT_FALSE(Panel().Visible());
  // KnownMissions had this one unlocked.
  EXPECT_FALSE(Missions().dataDailyMission.DataMissions[0].unlocked);  // a fresh draw
}

TEST_F(DailyMissionPanelTest, SavingACreationAdvancesItsMissionAndLightsTheHomeDot) {
  KnownMissions();
  DataMissionItem& save = Missions().dataDailyMission.DataMissions[0];
  // count and unlocked are left at their defaults, which puts the mission back to not started.
  save = {.id = 5, .required = 1, .rewardGem = 30, .decription = "MISSION_SAVE_AVATAR"};
  // With the third reward received and the first mission reset, nothing is left to claim, so the
  // dot has to be off before the save.
  Missions().dataDailyMission.DataMissions[2].received = true;
  // The record was edited directly, so the dot has to be refreshed by hand.
  Ui().HomePanel()->UpdateNoti();
  EXPECT_FALSE(Shown(Ui().HomePanel()->notiDailyMission));

  CreateAvatarWithHair(5);
  EXPECT_TRUE(Missions().dataDailyMission.DataMissions[0].unlocked);
  EXPECT_TRUE(Shown(Ui().HomePanel()->notiDailyMission));
  Open();
  // The saved avatar's reward is still unclaimed here: opening the popup is enough to put the dot
  // out.
  EXPECT_FALSE(Shown(Ui().HomePanel()->notiDailyMission));  // hidden on the tap
}

TEST_F(DailyMissionPanelTest, APieceTakenForAVideoAdvancesItsMission) {
  KnownMissions();
  // Two pieces are required, so a single video leaves the mission under way and the count can be
  // checked at exactly 1.
  Missions().dataDailyMission.DataMissions[1] = {.id = 1, .required = 2, .decription = "MISSION_PIECE_BY_VIDEO"};
  OpenEditor();
  OpenTab(hair);
  TapItem(4);  // a paid hair
  Seconds(0.6);
  Tap(BuyPopup().buttonWatchAds->GetNode());
  // Lets the video run its full length before its close button is tapped; the mission's count is
  // read after that.
  Seconds(HouseVideoPanel::kVideoSeconds + 0.1);
  Tap(At("HouseVideoPanel").GetComponent<HouseVideoPanel>()->buttonClose->GetNode());
  Seconds(0.1);
  EXPECT_EQ(Missions().dataDailyMission.DataMissions[1].count, 1);
}

}  // namespace
}  // namespace glimmora
