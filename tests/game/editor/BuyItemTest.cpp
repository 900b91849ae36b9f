// Buying a paid piece in the editor: the price badge, the preview while the buy popup asks, and
// the three ways out (diamonds, a rewarded video, back to the previous piece).
#include <string>
#include <vector>

#include "engine/io/PrefsStore.h"
#include "engine/ui/UiText.h"
#include "game/avatar/DataGem.h"
#include "game/avatar/DataItemBuy.h"
#include "game/home/ShopPanel.h"
#include "game/services/HouseVideoPanel.h"
#include "game/services/HouseVideoService.h"
#include "tests/game/editor/EditorScreensTest.h"

namespace glimmora {
namespace {

// Hair pieces 4, 6, 7 and 10 are paid for (200, 250, 300 and 300 diamonds); the rest are free.
constexpr int kPaidHair = 4;
constexpr int kPaidHairCost = 200;

class BuyItem : public testkit::EditorScreensTest {
 protected:
  // The order matters: the editor opens after loading, and the default hair is read on the hair
  // tab before a test taps anything.
  BuyItem() {
    FinishLoading();
    OpenEditor();
    OpenTab(TypeItem::hair);
    defaultHair = Wearing(TypeItem::hair).idItem;
  }

  bool PopupOpen() { return BuyPopup().GetNode().Visible(); }
  // Taps a button of the buy popup once its opening animation has ended.
  void TapInPopup(Button* button) {
    // Lets the opening animation end before the button is tapped.
    Seconds(0.6);
    Tap(button->GetNode());
  }
  // The popup stays visible during its closing animation, so tests wait here before checking that
  // it is gone.
  void WaitPopupClosed() { Seconds(0.6); }
  // Asks the purchase record itself, not the badge or the highlight on screen.
  bool Bought(int id) { return DataItemBuy::Instance()->CheckItemIsBought(TypeItem::hair, id); }
  // The hair of the default outfit, which the grid opens on.
  int DefaultHair() { return defaultHair; }

  int defaultHair = -1;
  HouseVideoPanel& Player() { return *At("HouseVideoPanel").GetComponent<HouseVideoPanel>(); }
};

TEST_F(BuyItem, OnlyPaidPiecesCarryTheBadgeWithTheirPrice) {
  for (const ButtonItem* button : Grid().ItemsInLayout) {
    const int id = button->idItem;
    const bool paid = id == 4 || id == 6 || id == 7 || id == 10;
    EXPECT_EQ(Badged(id), paid) << "hair " << id;
  }
  // The badge carries the bare number, while the popup wraps the same price in a sentence.
  EXPECT_EQ(Item(kPaidHair).textPrice->text, "200");
}

TEST_F(BuyItem, APaidPieceIsPreviewedWhileThePopupAsksForItsPrice) {
  TapItem(kPaidHair);
  // Wearing, highlight and badge are separate states: the preview changes only what the avatar
  // wears, and the other two wait for the payment.
  EXPECT_EQ(Wearing(TypeItem::hair).idItem, kPaidHair);
  EXPECT_EQ(Wearing(TypeItem::hair).idColor, 0);
  EXPECT_TRUE(PopupOpen());
  EXPECT_EQ(BuyPopup().textCost->text, "This item has costs 200 diamonds");
  EXPECT_EQ(BuyPopup().textButtonBuy->text, "Use 200");
  EXPECT_EQ(Highlighted(), std::vector<int>{DefaultHair()}) << "nothing is chosen before it is paid for";
  EXPECT_TRUE(Badged(kPaidHair));
}

TEST_F(BuyItem, ExitPutsBackTheHighlightedPieceInItsRememberedColour) {
  // Sets up the state to come back to, hair 2 in colour 3, so that a restore to the default piece
  // or colour would be noticed.
  TapItem(2);
  TapSwatch(3);
  TapItem(kPaidHair);
  TapInPopup(BuyPopup().buttonExit);
  EXPECT_EQ(Wearing(TypeItem::hair), (DataItemCharacter{TypeItem::hair, 2, 3})) << "restored before the popup closes";
  WaitPopupClosed();
  EXPECT_FALSE(PopupOpen());
  EXPECT_EQ(Highlighted(), std::vector<int>{2});
  EXPECT_EQ(DataGem::GEM(), DataGem::dataGemDefault);
  EXPECT_FALSE(Bought(kPaidHair));
}

TEST_F(BuyItem, BuyingTakesThePriceOnceAndThePieceStaysUnbadged) {
  TapItem(kPaidHair);
  TapInPopup(BuyPopup().buttonBuy);
  // A new wallet holds 1200, so 1000 remain.
  EXPECT_EQ(DataGem::GEM(), DataGem::dataGemDefault - kPaidHairCost);
  EXPECT_EQ(Wearing(TypeItem::hair), (DataItemCharacter{TypeItem::hair, kPaidHair, 0}));
  EXPECT_EQ(Highlighted(), std::vector<int>{kPaidHair});
  EXPECT_EQ(ChosenSwatches(), std::vector<int>{0});
  EXPECT_TRUE(Bought(kPaidHair));
  // Searches for the key instead of comparing the whole record, so the blank in front of the entry
  // does not matter.
  EXPECT_NE(prefs->GetString(DataItemBuy::KEY_DATA_ITEM_BUY).find("#hair_4"), std::string::npos);
  WaitPopupClosed();

  // Leaves the hair tab and returns, so the missing badge is checked on a grid opened after the
  // purchase.
  OpenTab(TypeItem::shirt);
  OpenTab(TypeItem::hair);
  EXPECT_FALSE(Badged(kPaidHair));
  // Another piece is put on first, so the next tap really changes hair. An owned piece goes on
  // without the popup and without a second charge.
  TapItem(2);
  TapItem(kPaidHair);
  EXPECT_FALSE(PopupOpen());
  EXPECT_EQ(Wearing(TypeItem::hair).idItem, kPaidHair);
  EXPECT_EQ(DataGem::GEM(), DataGem::dataGemDefault - kPaidHairCost);

  // A price equal to the balance is affordable and leaves nothing.
  DataGem::GEM(250);
  TapItem(6);
  TapInPopup(BuyPopup().buttonBuy);
  EXPECT_EQ(DataGem::GEM(), 0);
  EXPECT_TRUE(Bought(6));
}

TEST_F(BuyItem, TooFewDiamondsOpenTheShopAndTakeNothingUntilTheBalanceSuffices) {
  // One diamond short, 199 against 200.
  DataGem::GEM(kPaidHairCost - 1);
  TapItem(kPaidHair);
  TapInPopup(BuyPopup().buttonBuy);
  EXPECT_TRUE(Ui().ShopPanel()->Visible());
  // The buy popup stays open behind the shop, so the purchase can be tried again after topping up.
  EXPECT_TRUE(PopupOpen());
  EXPECT_EQ(DataGem::GEM(), kPaidHairCost - 1);
  EXPECT_FALSE(Bought(kPaidHair));
  EXPECT_EQ(Highlighted(), std::vector<int>{DefaultHair()});

  // The shop is closed, with time for its animation, before the buy button is tapped again.
  Ui().ShopPanel()->OnExit();
  Seconds(0.6);
  DataGem::GEM(500);  // topped up in the shop
  Tap(BuyPopup().buttonBuy->GetNode());
  // 500 - 200 leaves 300, so the failed attempt took nothing.
  EXPECT_EQ(DataGem::GEM(), 300);
  EXPECT_TRUE(Bought(kPaidHair));
}

TEST_F(BuyItem, AVideoGrantsThePieceOnlyOnceItHasPlayedToItsEnd) {
  TapItem(kPaidHair);
  TapInPopup(BuyPopup().buttonWatchAds);
  Seconds(0.1);
  ASSERT_TRUE(Player().GetNode().Visible()) << "no house video was shown";
  // Stops halfway, so hiding the player counts as breaking off and grants nothing.
  Seconds(HouseVideoPanel::kVideoSeconds / 2);
  Player().GetNode().SetActive(false);  // taken away before its end
  Seconds(0.1);
  EXPECT_FALSE(Bought(kPaidHair));
  EXPECT_TRUE(PopupOpen());
  EXPECT_EQ(Highlighted(), std::vector<int>{DefaultHair()});

  Seconds(HouseVideoService::kLoadSeconds + 0.1);  // the next video loads
  Tap(BuyPopup().buttonWatchAds->GetNode());
  // Runs the full length plus a small margin before the close button is tapped.
  Seconds(HouseVideoPanel::kVideoSeconds + 0.1);
  Tap(Player().buttonClose->GetNode());
  Seconds(0.1);
  EXPECT_TRUE(Bought(kPaidHair));
  EXPECT_EQ(Highlighted(), std::vector<int>{kPaidHair});
  EXPECT_EQ(Wearing(TypeItem::hair), (DataItemCharacter{TypeItem::hair, kPaidHair, 0}));
  // The video replaces the price, so the balance stays untouched.
  EXPECT_EQ(DataGem::GEM(), DataGem::dataGemDefault);
  WaitPopupClosed();
  EXPECT_FALSE(PopupOpen());
  // Exactly one reward event is expected in spite of two videos, because the one broken off must
  // not be counted.
  int rewards = 0;
  for (const AnalyticsEvent& event : analytics.Events()) {
    if (event.name == "Ads_reward" && event.params == EventParams{{"ads_place", "Ads_buyitem"}}) ++rewards;
  }
  EXPECT_EQ(rewards, 1);
}

TEST_F(BuyItem, WhileThePopupIsOpenTheStripIsDarkThePaletteHiddenAndSubmitDisabled) {
  // The first child of the submit button is the part that disappears, checked apart from the
  // interactable flag.
  Node& submitFace = *Editor().buttonSubmit->GetNode().Child(0);
  // Without the palette on screen at the start, the check that it gets hidden would prove nothing.
  ASSERT_TRUE(PaletteShown());
  TapItem(kPaidHair);
  EXPECT_TRUE(StripCover().Visible());
  EXPECT_FALSE(PaletteShown());
  EXPECT_FALSE(Editor().buttonSubmit->interactable);
  EXPECT_FALSE(submitFace.ActiveSelf());

  TapInPopup(BuyPopup().buttonExit);
  EXPECT_FALSE(Editor().buttonSubmit->interactable) << "the popup is still closing";
  // The controls come back when the popup has finished closing, not when exit is tapped.
  WaitPopupClosed();
  EXPECT_FALSE(StripCover().Visible());
  EXPECT_TRUE(PaletteShown());
  EXPECT_TRUE(Editor().buttonSubmit->interactable);
  EXPECT_TRUE(submitFace.ActiveSelf());
}

}  // namespace
}  // namespace glimmora
