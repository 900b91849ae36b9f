/*
 * Exercises the gem and star totals and the boxes that display the gems. DataGem keeps the totals
 * in prefs, and a gem write is also published on RxManager::UpdateGem, from where the boxes
 * refresh their number and text. Showing a box does two more things: it reads the stored total
 * again and makes its icon the current target in GameManager.
 */
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/avatar/BoxGem.h"
#include "game/avatar/DataGem.h"
#include "game/core/GameManager.h"
#include "game/core/RxManager.h"
#include "tests/testkit/GameTest.h"

namespace glimmora {
namespace {

class WalletTest : public testkit::GameTest {
 protected:
  // A gem box with its text and icon, built the way the screen builders do.
  BoxGem& MakeBox(const std::string& name, bool shown = true) {
    // Keep the scope open over the whole set-up: the component is added before textGem and iconGem
    // are assigned, and a shown box uses both.
    Tree::BuildScope scope(*tree);
    Node& node = tree->CreateNode(name);
    node.SetActive(shown);
    BoxGem& box = node.AddComponent<BoxGem>();
    box.textGem = &tree->CreateNode("textGem", &node).AddComponent<UiText>();
    box.iconGem = &tree->CreateNode("iconGem", &node).AddComponent<UiImage>();
    return box;
  }
  // curBoxGem holds the id of the icon's node, not that of the box's own node.
  static NodeId Icon(const BoxGem& box) { return box.iconGem->GetNode().Id(); }
  static NodeId Current() { return GameManager::Instance()->curBoxGem; }
};

TEST_F(WalletTest, FreshInstallHas1200GemsAndNoStarsWithNothingStored) {
  EXPECT_EQ(DataGem::GEM(), 1200);
  EXPECT_EQ(DataGem::STAR(), 0);
  // The 1200 is a default given on reading, and reading does not store it.
  EXPECT_FALSE(prefs->HasKey("KEY_DATA_GEM"));
  EXPECT_FALSE(prefs->HasKey("KEY_DATA_STAR"));
}

TEST_F(WalletTest, EveryGemWritePublishesEvenWhenUnchangedAndStarsPublishNothing) {
  std::vector<int> published;
  // The handler writes to the vector, which is declared first and so outlives the subscription.
  Subscription subscription = RxManager::UpdateGem.Subscribe([&](int value) { published.push_back(value); });

  DataGem::GEM(1200);  // the current value
  DataGem::GEM(-50);   // the wallet itself has no floor
  DataGem::STAR(7);

  EXPECT_EQ(published, (std::vector<int>{1200, -50}));
  EXPECT_EQ(prefs->GetInt("KEY_DATA_GEM"), -50);
  EXPECT_EQ(DataGem::GEM(), -50);
  EXPECT_EQ(prefs->GetInt("KEY_DATA_STAR"), 7);
  EXPECT_EQ(DataGem::STAR(), 7);
}

TEST_F(WalletTest, EveryGemBoxShowsEachNewTotalAlsoWhileHidden) {
  BoxGem& home = MakeBox("home");
  BoxGem& shop = MakeBox("shop", false);
  EXPECT_EQ(home.textGem->text, "1200");

  DataGem::GEM(1350);
  EXPECT_EQ(home.gem, 1350);
  EXPECT_EQ(home.textGem->text, "1350");
  // The shop box was created hidden and has not been shown yet, but it follows the channel like
  // the visible one.
  EXPECT_EQ(shop.gem, 1350);
  EXPECT_EQ(shop.textGem->text, "1350");

  // A total written without a publish is still picked up on showing.
  prefs->SetInt("KEY_DATA_GEM", 90000);
  shop.GetNode().SetActive(true);
  EXPECT_EQ(shop.textGem->text, "90000");
}

TEST_F(WalletTest, FlyInTargetIsTheMostRecentlyShownBox) {
  BoxGem& home = MakeBox("home");
  BoxGem& shop = MakeBox("shop", false);
  EXPECT_EQ(Current(), Icon(home));

  shop.GetNode().SetActive(true);
  EXPECT_EQ(Current(), Icon(shop));
  shop.GetNode().SetActive(false);  // closing the shop leaves its icon the target
  EXPECT_EQ(Current(), Icon(shop));

  // The home box was visible all along, so it has to be hidden and shown again to become the
  // target.
  home.GetNode().SetActive(false);
  home.GetNode().SetActive(true);
  EXPECT_EQ(Current(), Icon(home));
}

}  // namespace
}  // namespace glimmora
