// The album screen and its entry popup, reached from home with avatars saved in free creation.
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "engine/ui/RecyclingGrid.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiText.h"
#include "game/album/AlbumManager.h"
#include "game/album/AlbumPanel.h"
#include "game/album/ArchiveAvatarPanel.h"
#include "game/album/ItemAlbum.h"
#include "game/album/PicturePreview.h"
#include "game/avatar/CharacterHome.h"
#include "game/home/HomePanel.h"
#include "game/home/InforPanel.h"
#include "tests/game/editor/EditorScreensTest.h"

namespace glimmora {
namespace {

// Tests work through taps and read back either the visible tiles or the stored JSON. Entries are
// addressed by their index in dataItemsAlbum, which runs opposite to the display order.
class AlbumScreens : public testkit::EditorScreensTest {
 protected:
  AlbumScreens() { FinishLoading(); }

  AlbumPanel& Album() { return *Ui().AlbumPanel(); }
  ArchiveAvatarPanel& EntryPopup() { return *Album().archiveAvatarPanel; }
  void OpenAlbum() {
    // The tap goes to a button of the home panel, so home has to be the screen showing.
    Tap(Ui().HomePanel()->buttonAlbum->GetNode());
    Seconds(0.5);
    driver.Settle();  // the previews load on the background worker
  }
  // The grid in display order: "create" for the create-new button, else the tile's name.
  std::vector<std::string> Grid() {
    std::vector<std::string> shown;
    for (Node* child : Album()._content->Children()) {
      // Tiles that exist but are not showing are left out, so the result is what a player would
      // see.
      if (!child->Visible()) continue;
      const ItemAlbum* tile = child->GetComponent<ItemAlbum>();
      shown.push_back(tile ? tile->nameItem->text : "create");
    }
    return shown;
  }
  // The tile of album entry `index`, also while the album is hidden.
  ItemAlbum& Tile(int index) {
    // The search includes hidden nodes and matches on the bound index, not on the position among
    // the children. In a large album an entry scrolled off the screen may have no tile.
    for (ItemAlbum* tile : Album()._content->FindComponentsInChildren<ItemAlbum>(true)) {
      if (tile->index == index) return *tile;
    }
    ADD_FAILURE() << "no tile for entry " << index;
    // A reference has to be returned, so after recording the failure the test goes on with some
    // other tile.
    return *Album()._content->FindComponentInChildren<ItemAlbum>(true);
  }
  void OpenTile(int index) {
    Tap(Tile(index).GetNode());
    Seconds(0.6);
  }
  void TapInEntryPopup(Button* button) {
    Tap(button->GetNode());
    Seconds(0.6);
  }
  DataAlbum StoredAlbum() {
    // Parses what was written to prefs and not the manager's memory, so a change that was made but
    // not saved shows up as a failure. Unreadable JSON is reported and gives an empty album.
    const JsonResult<DataAlbum> stored = FromJson<DataAlbum>(prefs->GetString(AlbumManager::KEY_SAVE_DATA_ALBUM));
    EXPECT_TRUE(stored);
    return stored ? stored.Value() : DataAlbum{};
  }
};

TEST_F(AlbumScreens, AnEmptyAlbumShowsOnlyTheCreateNewButton) {
  OpenAlbum();
  EXPECT_EQ(Grid(), std::vector<std::string>{"create"});
}

TEST_F(AlbumScreens, ANewSaveIsTheFirstTileAfterCreateNewNamedNewAvatar) {
  SaveToAlbum(DefaultOutfitWith({{TypeItem::hair, 2, 0}}));
  // Renamed directly in memory, so that the two tiles can be told apart in the grid.
  AlbumManager::Instance()->dataAlbum.dataItemsAlbum[0].nameItem = "First";  // an older entry, renamed
  CreateAvatarWithHair(5);
  OpenAlbum();
  EXPECT_EQ(Grid(), (std::vector<std::string>{"create", "New Avatar", "First"}));
  // Child 0 is the create button. The new save was appended as entry 1 and comes first among the
  // tiles.
  EXPECT_EQ(Album()._content->Children()[1], &Tile(1).GetNode());
}

TEST_F(AlbumScreens, RenameThenApplyStoresTheNameAndDressesTheHomeAvatar) {
  // Entry 0 gets hair 2 and the later entry 1 hair 5. Applying entry 0 must end in hair 2, which
  // tells the tapped entry from the latest one.
  SaveToAlbum(DefaultOutfitWith({{TypeItem::hair, 2, 0}}));
  SaveToAlbum(DefaultOutfitWith({{TypeItem::hair, 5, 0}}));
  OpenAlbum();
  OpenTile(0);
  TypeInto(*EntryPopup().inputField, "Mia");
  Tap(EntryPopup().buttonApplyAvatar->GetNode());
  Seconds(2.5);

  EXPECT_EQ(StoredAlbum().dataItemsAlbum[0].nameItem, "Mia");
  // Home is showing by now, so this reads the tile of a hidden album.
  EXPECT_EQ(Tile(0).nameItem->text, "Mia");
  EXPECT_TRUE(Ui().HomePanel()->Visible());
  const CharacterHome& home = *Ui().HomePanel()->characterHome;
  EXPECT_EQ(Worn(home, TypeItem::hair).idItem, 2);
  const JsonResult<DataItemAlbum> stored = FromJson<DataItemAlbum>(prefs->GetString(CharacterHome::KEY_DATA_ITEM_CHARACTER_HOME));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored.Value().dataItems, StoredAlbum().dataItemsAlbum[0].dataItems);
}

TEST_F(AlbumScreens, DeletingAnEntryRemovesOnlyItsTile) {
  for (const int hair : {2, 3, 5}) SaveToAlbum(DefaultOutfitWith({{TypeItem::hair, hair, 0}}));
  OpenAlbum();
  OpenTile(1);
  TapInEntryPopup(EntryPopup().buttonDelete);
  // Both remaining tiles bear the same default name, so the names can't tell which entry went. The
  // stored record below does that.
  EXPECT_EQ(Grid(), (std::vector<std::string>{"create", "New Avatar", "New Avatar"}));
  for (const int kept : {0, 2}) {
    const PicturePreview* preview = Tile(kept).imageAvatar->GetNode().GetComponent<PicturePreview>();
    EXPECT_TRUE(preview && preview->Picture()) << "entry " << kept << " lost its picture";
  }
  const DataAlbum stored = StoredAlbum();
  ASSERT_EQ(stored.dataItemsAlbum.size(), 3u);
  // A deleted entry keeps its slot with its items emptied. Entry 2 therefore stays entry 2, and
  // indexes held elsewhere still point to the same avatar.
  EXPECT_TRUE(stored.dataItemsAlbum[1].dataItems.empty());
  EXPECT_FALSE(stored.dataItemsAlbum[2].dataItems.empty());
}

TEST_F(AlbumScreens, EachOpeningOfATileCountsInApplyAlbum) {
  SaveToAlbum(DefaultOutfitWith({}));
  OpenAlbum();
  for (int i = 0; i < 3; ++i) {
    OpenTile(0);
    TapInEntryPopup(EntryPopup().buttonExit);
  }
  EXPECT_EQ(prefs->GetInt(AlbumPanel::kApplyAlbumKey, 0), 3);
  std::vector<std::string> counts;
  // The event carries the running total as text, so three openings give "1", "2", "3" and not
  // three times "1".
  for (const AnalyticsEvent& event : analytics.Events()) {
    if (event.name == "Album_apply") counts.push_back(event.params.value("Album_apply", ""));
  }
  EXPECT_EQ(counts, (std::vector<std::string>{"1", "2", "3"}));
}

// A large album opens with the tiles of the rows on screen only; scrolling binds the same tiles
// to other entries, down to the oldest one.
TEST_F(AlbumScreens, ALargeAlbumMakesTilesOnlyForTheRowsOnScreen) {
  AlbumManager& album = *AlbumManager::Instance();
  const Outfit outfit = DefaultOutfitWith({});
  // Entries go straight into the list, without 3000 saves through the editor. Each name holds its
  // own index, which shows later what entry a tile is bound to.
  for (int i = 0; i < 3000; ++i) album.dataAlbum.dataItemsAlbum.push_back({outfit, "Avatar " + std::to_string(i), true, 0});
  album.dataAlbum.dataItemsAlbum[1].dataItems.clear();  // a deleted entry gets no tile
  // Set by hand to match the list, since the entries bypassed the normal saving.
  album.countItemAlbum = 3000;
  OpenAlbum();
  const std::size_t made = Album().tiles->Cells().size();
  EXPECT_LT(made, 40u);
  std::vector<std::string> grid = Grid();
  ASSERT_GE(grid.size(), 3u);
  EXPECT_EQ(grid[0], "create");
  EXPECT_EQ(grid[1], "Avatar 2999");
  EXPECT_EQ(grid[2], "Avatar 2998");

  // Position 0 is the bottom end of the list, where the oldest entries are.
  Album()._content->Parent()->GetComponent<ScrollView>()->SetNormalizedPosition({0, 0});
  Seconds(0.2);
  grid = Grid();
  // The number of cells is unchanged after scrolling through nearly 3000 entries: tiles were bound
  // anew, not added.
  EXPECT_EQ(Album().tiles->Cells().size(), made);
  ASSERT_GE(grid.size(), 2u);
  // Entry 1 is deleted, so "Avatar 2" is followed directly by "Avatar 0", with no gap.
  EXPECT_EQ(grid[grid.size() - 2], "Avatar 2");
  EXPECT_EQ(grid.back(), "Avatar 0");
  // This tile showed another entry before the scroll. The name in the popup proves that a tap
  // follows the new binding.
  OpenTile(0);
  EXPECT_EQ(EntryPopup().inputField->Text(), "Avatar 0");
  TapInEntryPopup(EntryPopup().buttonExit);

  Ui().ActiveAlbumPanel(false);
  Ui().ActiveInforPanel(true);
  Seconds(0.6);
  EXPECT_LT(Ui().InforPanel()->choices->Cells().size(), 40u) << "the profile offers every index, on screen only";
}

}  // namespace
}  // namespace glimmora
