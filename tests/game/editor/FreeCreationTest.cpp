// Free creation from start to album: reopening a saved outfit, the save screen's turn button,
// and the saved entry with its turn on the home avatar.
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "game/album/AlbumManager.h"
#include "game/avatar/CharacterHome.h"
#include "game/avatar/CharacterSaveAvatar.h"
#include "game/core/StaticField.h"
#include "game/home/HomePanel.h"
#include "tests/game/editor/EditorScreensTest.h"

namespace glimmora {
namespace {

// Loading is finished but the editor stays closed, since the tests reach it by different ways: the
// avatar box, the create button or OpenEditor. SaveScreen and TapTurn go through the editor's
// panel, and TapTurn needs the save screen to be showing.
class FreeCreation : public testkit::EditorScreensTest {
 protected:
  FreeCreation() { FinishLoading(); }

  CharacterHome& HomeAvatar() { return *Ui().HomePanel()->characterHome; }
  SaveAvatarPanel& SaveScreen() { return *Editor().saveAvatarPanel; }
  void TapTurn() {
    Tap(SaveScreen().buttonSwipe->GetNode());
    Seconds(0.1);
  }
};

TEST_F(FreeCreation, TheHomeAvatarBoxReopensItsOutfitWithPiecesAndColoursHighlighted) {
  // DefaultOutfitWith replaces entries of slots the default outfit already has and adds none. Both
  // pieces carry a colour other than 0, so a reopened editor that fell back to the first swatch
  // would fail below.
  SaveToAlbum(DefaultOutfitWith({{TypeItem::hair, 5, 4}, {TypeItem::glasses, 2, 1}}));
  // Stops here if the home avatar did not take the outfit, as everything after it relies on the
  // box opening that outfit.
  ASSERT_EQ(Worn(HomeAvatar(), TypeItem::hair), (DataItemCharacter{TypeItem::hair, 5, 4}));

  Tap(Ui().HomePanel()->buttonBoxCharacter->GetNode());
  Seconds(2);
  ASSERT_TRUE(Editor().Visible());
  OpenTab(TypeItem::hair);
  EXPECT_EQ(Highlighted(), std::vector<int>{5});
  EXPECT_EQ(ChosenSwatches(), std::vector<int>{4});
  OpenTab(TypeItem::glasses);
  EXPECT_EQ(Highlighted(), std::vector<int>{2});
  EXPECT_EQ(ChosenSwatches(), std::vector<int>{1});
  EXPECT_EQ(Wearing(TypeItem::glasses), (DataItemCharacter{TypeItem::glasses, 2, 1}));

  TapItem(3);  // the editor dresses a copy
  EXPECT_EQ(Wearing(TypeItem::glasses).idItem, 3);
  // The character's outfit is reached through a pointer. Were it shared between the two avatars,
  // the tap on 3 would show here as well.
  EXPECT_EQ(Worn(HomeAvatar(), TypeItem::glasses).idItem, 2);
}

TEST_F(FreeCreation, ASecondCreationOpensOnTheEditorAndSavesAgain) {
  CreateAvatarWithHair(2);
  // The second creation starts from the home screen's own button, not through OpenEditor, so it
  // takes the player's path after a save.
  Tap(Ui().HomePanel()->buttonCreateAvatar->GetNode());
  Seconds(2);
  EXPECT_FALSE(SaveScreen().Visible()) << "the first creation's save screen still covers the editor";
  OpenTab(TypeItem::hair);
  TapItem(5);
  EXPECT_EQ(Wearing(TypeItem::hair).idItem, 5);
  SaveCreation();
  EXPECT_TRUE(Ui().HomePanel()->Visible());
  // Two entries show that the second save was added beside the first and did not replace it.
  EXPECT_EQ(AlbumManager::Instance()->dataAlbum.dataItemsAlbum.size(), 2u);
}

TEST_F(FreeCreation, TurningTwiceFacesFrontAndASaveAfterOneTurnKeepsItEverywhere) {
  OpenEditor();
  Tap(Editor().buttonSubmit->GetNode());
  Seconds(0.1);
  ASSERT_TRUE(SaveScreen().Visible());
  // The editor's group has to be fully transparent while the save screen is up.
  EXPECT_EQ(Editor().groupCreateAvatar->alpha, 0);
  EXPECT_EQ(SaveScreen().character->Rotation(), 0);
  TapTurn();
  EXPECT_EQ(SaveScreen().character->Rotation(), 180);
  TapTurn();
  EXPECT_EQ(SaveScreen().character->Rotation(), 0);

  // The third tap leaves the avatar at 180 after 0, 180 and 0. SaveCreation can't be used from
  // here, because it would tap submit first and that step is already done.
  TapTurn();
  Tap(SaveScreen().buttonSaveAvatar->GetNode());
  Seconds(2.5);
  EXPECT_TRUE(Ui().HomePanel()->Visible());
  ASSERT_EQ(AlbumManager::Instance()->dataAlbum.dataItemsAlbum.size(), 1u);
  EXPECT_EQ(AlbumManager::Instance()->dataAlbum.dataItemsAlbum[0].rotate, 180);
  EXPECT_EQ(HomeAvatar().Rotation(), 180);
  // The turn has to reach the album entry, the avatar on the home screen and the stored
  // preference. Reading the preference back as JSON checks what was written, not only what is in
  // memory.
  const JsonResult<DataItemAlbum> stored = FromJson<DataItemAlbum>(prefs->GetString(CharacterHome::KEY_DATA_ITEM_CHARACTER_HOME));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored.Value().rotate, 180);
}


// The events of one whole creation, as "name params" lines in the order they were sent (the
// house video's own reports left out).
class FreeCreationEvents : public FreeCreation {
 protected:
  // The recorder isn't cleared before the creation, and the parameters are part of each line. The
  // comparisons below therefore cover the order, the parameters and any extra event.
  std::vector<std::string> EventsOfOneCreation() {
    CreateAvatarWithHair(2);
    std::vector<std::string> lines;
    for (const AnalyticsEvent& event : analytics.Events()) {
      if (!event.name.starts_with("af_rewarded_")) lines.push_back(event.name + " " + event.params.dump());
    }
    return lines;
  }
};

TEST_F(FreeCreationEvents, TheFirstCreationCountsEveryNumberedEvent) {
  EXPECT_EQ(EventsOfOneCreation(), (std::vector<std::string>{
                                       R"(start_level_1 {})",
                                       R"(Create_play {"level_create":"1"})",
                                       R"(af_achieved_level {"level":"1"})",
                                       R"(completed_level_1 {})",
                                       R"(win_level_1 {})",
                                       R"(Create_done {"level_create":"1"})",
                                   }));
}

TEST_F(FreeCreationEvents, PastTheCapsTheNumberedEventsStopButTheOthersGoOn) {
  // Both counters are set before the creation because it raises them itself: 100 becomes 101 and
  // 20 becomes 21.
  StaticField::TIME_START_GAME_LEVEL(100);  // this is the 101st start
  StaticField::COMPLETE_LEVEL(20);          // and the 21st completed level
  // The start, completed and win events with a number in their name are gone, while
  // af_achieved_level still reports 21. The level_create value stays 1, so it follows neither of
  // the counters set above.
  EXPECT_EQ(EventsOfOneCreation(), (std::vector<std::string>{
                                       R"(Create_play {"level_create":"1"})",
                                       R"(af_achieved_level {"level":"21"})",
                                       R"(Create_done {"level_create":"1"})",
                                   }));
  // Reaching a cap silences the numbered events but does not stop the counting.
  EXPECT_EQ(StaticField::TIME_START_GAME_LEVEL(), 101);
  EXPECT_EQ(StaticField::COMPLETE_LEVEL(), 21);
}

}  // namespace
}  // namespace glimmora
