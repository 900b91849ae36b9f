/*
 * Checks the text forms in which owned avatar pieces are stored. A key joins a slot and a number
 * in one of two layouts: the purchase record puts the slot first (#hair_12), the unlock lists put
 * the number first (#12_hair). The purchase and unlock tests write through the two managers,
 * compare the raw prefs text, then ask the managers what is owned. Others plant odd text in prefs
 * first and expect unreadable entries to be logged and skipped while the stored text stays as it
 * was.
 */
#include <string>
#include <vector>

#include "game/avatar/DataItemBuy.h"
#include "game/avatar/PieceKey.h"
#include "game/avatar/UnlockItemManager.h"
#include "tests/testkit/GameTest.h"

namespace glimmora {
namespace {

using enum TypeItem;

// The colour is -1 because a key holds only slot and number, so a parsed piece comes back without
// one.
DataItemCharacter Piece(TypeItem typeItem, int idItem) { return {typeItem, idItem, -1}; }

TEST(OwnershipKeyTest, BothLayoutsRoundTripForEverySlot) {
  EXPECT_EQ(NameIdKey(hair, 12), "#hair_12");
  EXPECT_EQ(IdNameKey(hair, 12), "#12_hair");
  // Relies on the slot values running without gaps from 0 to kTypeItemCount - 1.
  for (int i = 0; i < kTypeItemCount; ++i) {
    const auto typeItem = static_cast<TypeItem>(i);
    EXPECT_EQ(ParseNameIdKey(NameIdKey(typeItem, 7)), Piece(typeItem, 7));
    // Number 0 is an ordinary piece and must survive the round trip.
    EXPECT_EQ(ParseIdNameKey(IdNameKey(typeItem, 0)), Piece(typeItem, 0));
  }
}

TEST(OwnershipKeyTest, TextsThatAreNotKeysOfTheLayoutNameNoPiece) {
  // Each text breaks one rule: no leading #, a missing slot, separator or number, a sign, a blank
  // or trailing letter around the digits, wrong case, an unknown slot, the other layout, or a
  // number too large for a 32-bit int.
  for (const char* key : {"", "#", "hair_1", "#hair_", "#hair", "#hair_-1", "#hair_1x", "#hair_ 1", "#Hair_1", "#hat_1",
                          "#_1", "#1_hair", "#hair_99999999999"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(ParseNameIdKey(key));
  }
  // The first text is a valid key of the other layout, so neither parser may accept the other's
  // keys.
  for (const char* key : {"#hair_1", "#1_", "#x_hair", "#1_Hair", "#-1_hair", "12_hair"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(ParseIdNameKey(key));
  }
}

class DataItemBuyTest : public testkit::GameTest {
 protected:
  DataItemBuy& buy = *DataItemBuy::Instance();
};

TEST_F(DataItemBuyTest, EachPurchaseAppendsABlankAndTheKey) {
  EXPECT_EQ(buy.DATABUY(), "");
  buy.AddNewItem(hair, 12);
  buy.AddNewItem(shirt, 3);
  buy.AddNewItem(hair, 12);  // twice is harmless
  // The blank goes in front of each entry, so the record also starts with one, and a repeated
  // purchase is stored again.
  EXPECT_EQ(prefs->GetString("KEY_DATA_ITEM_BUY"), " #hair_12 #shirt_3 #hair_12");

  EXPECT_TRUE(buy.CheckItemIsBought(hair, 12));
  EXPECT_FALSE(buy.CheckItemIsBought(hair, 1));  // a whole entry, not a prefix
  EXPECT_TRUE(buy.CheckItemIsBought(shirt, 3));
  // Number 12 is owned as hair only; slot and number have to match together.
  EXPECT_FALSE(buy.CheckItemIsBought(shirt, 12));
  EXPECT_EQ(buy.ListItemBought(), (Outfit{Piece(hair, 12), Piece(shirt, 3), Piece(hair, 12)}));
}

TEST_F(DataItemBuyTest, OddStoredTextKeepsWhatParsesAndLogsTheRest) {
  // Runs of blanks are not entries and log nothing. Only the unknown slot hat and the non-numeric
  // x are errors, which makes two.
  prefs->SetString("KEY_DATA_ITEM_BUY", "#eyeL_2   #hat_4 #shirt_x  #wings_0 ");
  LogCapture log;
  EXPECT_EQ(buy.ListItemBought(), (Outfit{Piece(eyeL, 2), Piece(wings, 0)}));
  EXPECT_EQ(log.CountErrors(), 2);
  EXPECT_TRUE(log.Contains("#hat_4"));
  EXPECT_TRUE(log.Contains("#shirt_x"));

  EXPECT_TRUE(buy.CheckItemIsBought(eyeL, 2));
  EXPECT_TRUE(buy.CheckItemIsBought(wings, 0));
  EXPECT_FALSE(buy.CheckItemIsBought(eyeR, 2));
  buy.AddNewItem(hair, 1);  // the rest of the record is kept as stored
  // The stored text already ended in a blank and the new entry brings its own, hence two blanks
  // before #hair_1.
  EXPECT_EQ(prefs->GetString("KEY_DATA_ITEM_BUY"), "#eyeL_2   #hat_4 #shirt_x  #wings_0  #hair_1");
}

class UnlockItemManagerTest : public testkit::GameTest {
 protected:
  UnlockItemManagerTest() {
    // Hair is locked from 10 towards 20 and wings from 0 towards 5, while the upper end -1 leaves
    // skin with an empty range. Shirt must stay out of the table, as the range test uses it as the
    // slot without an entry.
    unlock.dataIDReward.IDRewardDictionary = {{hair, {10, 20}}, {wings, {0, 5}}, {skin, {0, -1}}};
  }
  static DataItemUnlock Bundle(Outfit pieces) { return {"", {}, std::move(pieces)}; }

  UnlockItemManager& unlock = *UnlockItemManager::Instance();
};

TEST_F(UnlockItemManagerTest, OnlyPiecesInsideTheirSlotsRangeWaitForAnUnlock) {
  EXPECT_TRUE(unlock.CheckItemIsUnlock(hair, 9));
  EXPECT_TRUE(unlock.CheckItemIsUnlock(hair, 21));
  EXPECT_TRUE(unlock.CheckItemIsUnlock(skin, 0));  // idMax -1: nothing locked
  EXPECT_FALSE(unlock.CheckItemIsUnlock(hair, 15));
  EXPECT_FALSE(unlock.CheckItemIsUnlock(wings, 3));

  unlock.UnlockNewItem(Bundle({Piece(hair, 15), Piece(wings, 3)}));
  EXPECT_TRUE(unlock.CheckItemIsUnlock(hair, 15));
  EXPECT_TRUE(unlock.CheckItemIsUnlock(wings, 3));
  // Unlocking works piece by piece: 16 lies in the same range as 15 and stays locked.
  EXPECT_FALSE(unlock.CheckItemIsUnlock(hair, 16));
  // Every entry is closed by a semicolon and a blank, the last one too, unlike the purchase record
  // with its blank in front.
  EXPECT_EQ(unlock.ListItemsUnlocked, "#15_hair; #3_wings; ");
  EXPECT_EQ(prefs->GetString("KEY_DATA_UNLOCK_ITEM"), "#15_hair; #3_wings; ");
  // Unlocking leaves the used list alone; UseNewUnlockItem is what writes it.
  EXPECT_EQ(prefs->GetString("KEY_DATA_USE_UNLOCK_ITEM"), "");

  LogCapture log;  // a slot without a range is not locked, and says so
  EXPECT_TRUE(unlock.CheckItemIsUnlock(shirt, 2));
  EXPECT_EQ(log.CountErrors(), 1);
}

TEST_F(UnlockItemManagerTest, ListsOfBundlesUnlockInOrder) {
  // The empty bundle in the middle must leave no empty entry behind. Slot bgstory has no range in
  // the fixture and is recorded all the same.
  unlock.UnlockNewItem(
      std::vector<DataItemUnlock>{Bundle({Piece(wings, 1)}), Bundle({}), Bundle({Piece(hair, 11), Piece(bgstory, 2)})});
  EXPECT_EQ(prefs->GetString("KEY_DATA_UNLOCK_ITEM"), "#1_wings; #11_hair; #2_bgstory; ");
  EXPECT_EQ(unlock.ListItemUnlock(), (Outfit{Piece(wings, 1), Piece(hair, 11), Piece(bgstory, 2)}));
}

TEST_F(UnlockItemManagerTest, AnUnlockedPieceIsNewUntilItsFirstTap) {
  // A locked piece is not new. New means present in the unlocked list and absent from the used
  // one.
  EXPECT_FALSE(unlock.CheckItemNew(hair, 15));
  unlock.UnlockNewItem(Bundle({Piece(hair, 15)}));
  EXPECT_TRUE(unlock.CheckItemNew(hair, 15));

  unlock.UseNewUnlockItem(hair, 15);
  EXPECT_FALSE(unlock.CheckItemNew(hair, 15));
  EXPECT_EQ(prefs->GetString("KEY_DATA_USE_UNLOCK_ITEM"), "#15_hair; ");

  unlock.UseNewUnlockItem(hair, 16);  // never unlocked: nothing recorded, never new
  EXPECT_EQ(unlock.ListUseUnlockItem, "#15_hair; ");
  EXPECT_FALSE(unlock.CheckItemNew(hair, 16));
}

TEST_F(UnlockItemManagerTest, LoadingKeepsTheStoredTextsAndReportsEntriesThatNameNoPiece) {
  {
    LogCapture log;  // nothing stored: the lists stay empty, quietly
    unlock.LoadData();
    EXPECT_EQ(unlock.ListItemsUnlocked, "");
    EXPECT_EQ(log.CountErrors(), 0);
  }
  // Mixes a missing blank, empty entries, an unknown slot and plain junk. Empty entries pass
  // silently, so only #2_hat and junk are logged.
  const std::string stored = "#15_hair;#3_wings; ; #2_hat; junk; #116_hair; ;";
  prefs->SetString("KEY_DATA_UNLOCK_ITEM", stored);
  // A last entry without its closing semicolon still counts, which is why wings 3 is no longer new
  // below.
  prefs->SetString("KEY_DATA_USE_UNLOCK_ITEM", "#3_wings");
  LogCapture log;
  unlock.LoadData();
  EXPECT_EQ(unlock.ListItemsUnlocked, stored);
  EXPECT_EQ(log.CountErrors(), 2);
  EXPECT_TRUE(log.Contains("#2_hat"));
  EXPECT_TRUE(log.Contains("junk"));

  EXPECT_EQ(unlock.ListItemUnlock(), (Outfit{Piece(hair, 15), Piece(wings, 3), Piece(hair, 116)}));
  EXPECT_TRUE(unlock.CheckItemIsUnlock(hair, 15));
  EXPECT_FALSE(unlock.CheckItemIsUnlock(hair, 16));  // #116_hair is another piece
  EXPECT_TRUE(unlock.CheckItemNew(hair, 15));
  EXPECT_FALSE(unlock.CheckItemNew(wings, 3));
}

}  // namespace
}  // namespace glimmora
