// The slot tabs and the item grid: which piece each grid opens on, what a tap on a piece or a
// tab does, and the background slots that keep each other consistent.
#include <vector>

#include "engine/ui/GridLayout.h"
#include "game/avatar/DataItemManager.h"
#include "game/avatar/ItemRecommendController.h"
#include "game/avatar/UnlockItemManager.h"
#include "game/core/GameManager.h"
#include "tests/game/editor/EditorScreensTest.h"

namespace glimmora {
namespace {

class ItemGrid : public testkit::EditorScreensTest {
 protected:
  ItemGrid() {
    FinishLoading();
    OpenEditor();
  }
};

TEST_F(ItemGrid, EachSlotOpensOnThePieceTheAvatarWearsWithNoPieceOnlyWhereASlotMayBeEmpty) {
  // The cast relies on the slots being numbered from 0 without gaps; a slot added within
  // kTypeItemCount is then covered without a change here.
  for (int s = 0; s < kTypeItemCount; ++s) {
    const TypeItem slot = static_cast<TypeItem>(s);
    OpenTab(slot);
    const int worn = Wearing(slot).idItem;
    // An empty slot reads as -1 and Highlighted reports the no-piece button as -1, so one
    // comparison serves both cases.
    EXPECT_EQ(Highlighted(), std::vector<int>{worn}) << TypeItemName(slot);
    // The no-piece button must be absent exactly where CheckButtonHaveDefaultItem holds.
    EXPECT_EQ(Grid()._itemNone == nullptr, DataItemManager::CheckButtonHaveDefaultItem(slot))
        << TypeItemName(slot) << ": the no-piece button";
    if (worn == -1) {
      EXPECT_FALSE(PaletteShown()) << TypeItemName(slot);
    }
  }
}

TEST_F(ItemGrid, ShowsNoPieceThenRecommendedThenNewPiecesThenTheRestEachById) {
  const auto piece = [](int id) { return DataItemCharacter{TypeItem::bgbase, id, -1}; };
  // The ids are given out of order, here and in the recommendations, so the grid has to sort each
  // group itself.
  UnlockItemManager::Instance()->UnlockNewItem(DataItemUnlock{"", {}, {piece(7), piece(3), piece(5)}});
  ItemRecommendController::Instance()->dataItemRecommends = {piece(5), piece(2)};
  const auto shownOrder = [this] {
    std::vector<int> ids;
    for (const Node* button : Grid().gridLayoutItem->GetNode().Children()) ids.push_back(button->GetComponent<ButtonItem>()->idItem);
    return ids;
  };

  // Recommendations count in story mode only; 5 is both recommended and new.
  OpenTab(TypeItem::bgbase);
  // Outside story mode the new pieces 3, 5 and 7 lead, and 2 stays among the rest.
  EXPECT_EQ(shownOrder(), (std::vector<int>{-1, 3, 5, 7, 0, 1, 2, 4, 6, 8, 9}));
  GameManager::Instance()->isStoryMode = true;
  // Pressing the active tab leaves the grid as it is, so a visit to another tab is needed to have
  // it built again in story mode.
  OpenTab(TypeItem::hair);
  OpenTab(TypeItem::bgbase);
  // Piece 5 belongs to both groups but appears once, with the recommended ones, which leaves 3 and
  // 7 as the new pieces.
  EXPECT_EQ(shownOrder(), (std::vector<int>{-1, 2, 5, 3, 7, 0, 1, 4, 6, 8, 9}));
  // The reveal follows the same order.
  std::vector<int> revealed;
  for (const ButtonItem* button : Grid().ItemsInLayout) revealed.push_back(button->idItem);
  // ItemsInLayout doesn't hold the no-piece button, hence no -1 at the front.
  EXPECT_EQ(revealed, (std::vector<int>{2, 5, 3, 7, 0, 1, 4, 6, 8, 9}));
}

TEST_F(ItemGrid, APickIsRememberedAcrossTabsUntilTheNextCreationStarts) {
  OpenTab(TypeItem::hair);
  TapItem(2);
  OpenTab(TypeItem::glasses);
  TapItem(1);
  OpenTab(TypeItem::hair);
  EXPECT_EQ(Highlighted(), std::vector<int>{2});
  OpenTab(TypeItem::glasses);
  EXPECT_EQ(Highlighted(), std::vector<int>{1});

  Ui().BackToHomePanel();
  Seconds(2);
  OpenEditor();
  OpenTab(TypeItem::hair);
  EXPECT_EQ(Highlighted(), std::vector<int>{Wearing(TypeItem::hair).idItem});  // the default outfit's again
  OpenTab(TypeItem::glasses);
  // The glasses picked earlier must be gone too, as the default outfit wears none.
  EXPECT_EQ(Highlighted(), std::vector<int>{-1});
}

TEST_F(ItemGrid, TappingTheHighlightedPieceOrTheActiveTabDoesNothing) {
  OpenTab(TypeItem::hair);
  const int worn = Wearing(TypeItem::hair).idItem;
  ASSERT_EQ(Highlighted(), std::vector<int>{worn});
  // The tap on 3 below proves something only if 3 isn't worn already.
  ASSERT_NE(worn, 3);
  TapItem(worn);  // recolour it first, so a re-wear would show
  EXPECT_EQ(Wearing(TypeItem::hair).idItem, worn);

  TapItem(3);
  EXPECT_EQ(Wearing(TypeItem::hair).idItem, 3);
  // Clicked directly instead of through OpenTab, whose one-second wait would give a rebuilt grid
  // time to reveal its buttons again.
  Tab(TypeItem::hair).GetComponent<Button>()->Click();
  EXPECT_TRUE(Item(0).GetNode().Visible()) << "the grid was rebuilt";  // a rebuild hides every button
  EXPECT_EQ(Highlighted(), std::vector<int>{3});
}

TEST_F(ItemGrid, AStoryBackgroundClearsBaseAndGradientAndTheirGridsThenShowNoPiece) {
  // Puts a gradient on first, so that the story background has one to clear.
  OpenTab(TypeItem::bggrad);
  TapItem(1);
  OpenTab(TypeItem::bgstory);
  TapItem(2);
  EXPECT_EQ(Wearing(TypeItem::bgstory).idItem, 2);
  EXPECT_EQ(Wearing(TypeItem::bgbase).idItem, -1);
  EXPECT_EQ(Wearing(TypeItem::bggrad).idItem, -1);
  OpenTab(TypeItem::bggrad);
  EXPECT_EQ(Highlighted(), std::vector<int>{-1});
  OpenTab(TypeItem::bgbase);
  EXPECT_EQ(Highlighted(), std::vector<int>{-1});

  // The rule also works the other way: a base piece takes the story background off.
  TapItem(3);
  EXPECT_EQ(Wearing(TypeItem::bgbase).idItem, 3);
  EXPECT_EQ(Wearing(TypeItem::bgstory).idItem, -1);
  OpenTab(TypeItem::bgstory);
  EXPECT_EQ(Highlighted(), std::vector<int>{-1});
}

}  // namespace
}  // namespace glimmora
