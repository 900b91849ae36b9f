// The player's profile: the stored name with its first-start default, the shortened name box,
// and the profile popup's picture choice.
#include <regex>
#include <string>
#include <utility>

#include "engine/ui/UiText.h"
#include "game/home/BoxName.h"
#include "game/home/DataUser.h"
#include "game/home/HomePanel.h"
#include "game/home/InforPanel.h"
#include "game/home/ItemAvatar.h"
#include "tests/game/editor/EditorScreensTest.h"

namespace glimmora {
namespace {

// "Player" and a number from 100 to 9999.
bool IsDefaultName(const std::string& name) {
  std::smatch number;
  if (!std::regex_match(name, number, std::regex("Player([1-9][0-9]*)"))) return false;
  const int n = std::stoi(number[1]);
  return n >= 100 && n <= 9999;
}

TEST(BoxNameRule, ShowsUpToNineCharactersWholeAndCutsTenOrMoreToNineAndDots) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"Anastasia", "Anastasia"},
      {"Alexandria", "Alexandri..."},
      {"Maximiliana", "Maximilia..."},
      {"Анастасия", "Анастасия"},                // Cyrillic, 9 letters of two bytes each
      {"Александра", "Александр..."},            // 10
      {"さくらさくらさくら", "さくらさくらさくら"},  // Japanese, 9 letters of three bytes each
      {"さくらさくらさくらこ", "さくらさくらさくら..."},
      {"عبدالرحمان", "عبدالرحما..."},            // Arabic, 10
      {"🌸🌸🌸🌸🌸🌸🌸🌸🌸🌸", "🌸🌸🌸🌸🌸🌸🌸🌸🌸..."},  // four bytes each
      {"Mia 👨‍👩‍👧 Lee", "Mia 👨‍👩‍👧 Lee"},      // 9 characters: the family of 5 code points is one
      {"Mia 👨‍👩‍👧 Leon", "Mia 👨‍👩‍👧 Leo..."},
      {"Annabella👨‍👩‍👧", "Annabella..."},       // the cut never splits the family
  };
  for (const auto& [name, shown] : cases) EXPECT_EQ(BoxName::SubStringName(name), shown) << name;
}

class Profile : public testkit::EditorScreensTest {
 protected:
  HomePanel& Home() { return *Ui().HomePanel(); }
  InforPanel& Popup() { return *Ui().InforPanel(); }
  void OpenProfile() {
    Tap(Home().buttonInfor->GetNode());
    Seconds(0.6);
  }
  void TapInProfile(Node& node) {
    Tap(node);
    Seconds(0.1);
  }
  void CloseProfile() {
    Tap(Popup().buttonX->GetNode());
    Seconds(0.6);
    driver.Settle();  // the home picture loads
  }
  ItemAvatar& Choice(int index) {
    for (ItemAvatar* choice : Popup()._content->FindComponentsInChildren<ItemAvatar>()) {
      if (choice->index == index) return *choice;
    }
    ADD_FAILURE() << "no choice for album entry " << index;
    return *Popup()._content->FindComponentInChildren<ItemAvatar>();
  }
};

TEST_F(Profile, TheFirstStartNameIsPlayerAndANumberUntilTheProfilePopupStoresIt) {
  for (int i = 0; i < 500; ++i) ASSERT_TRUE(IsDefaultName(DataUser::NAME_PLAYER())) << DataUser::NAME_PLAYER();
  FinishLoading();
  EXPECT_TRUE(IsDefaultName(Home().namePlayer->Text())) << Home().namePlayer->Text();
  EXPECT_FALSE(prefs->HasKey(DataUser::KEY_DATA_NAME_PLAYER));

  OpenProfile();
  const std::string shown = Popup().inputField->Text();
  EXPECT_TRUE(IsDefaultName(shown)) << shown;
  CloseProfile();
  EXPECT_EQ(prefs->GetString(DataUser::KEY_DATA_NAME_PLAYER), shown);
  EXPECT_EQ(DataUser::NAME_PLAYER(), shown);
  EXPECT_EQ(DataUser::NAME_PLAYER(), shown);
  EXPECT_EQ(Home().namePlayer->Text(), shown);
}

TEST_F(Profile, AnEmptyNameIsStoredAndNoDefaultIsDrawnAfterwards) {
  FinishLoading();
  TypeInto(*Home().namePlayer, "");
  EXPECT_TRUE(prefs->HasKey(DataUser::KEY_DATA_NAME_PLAYER));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(DataUser::NAME_PLAYER(), "");
}

TEST_F(Profile, TheProfilePopupShowsAndKeepsTheNameEditedOnHome) {
  FinishLoading();
  TypeInto(*Home().namePlayer, "Anna");
  OpenProfile();
  EXPECT_EQ(Popup().inputField->Text(), "Anna");
  CloseProfile();
  EXPECT_EQ(DataUser::NAME_PLAYER(), "Anna") << "closing the popup wrote back the name it had read at start";
  EXPECT_EQ(Home().namePlayer->Text(), "Anna");
}

TEST_F(Profile, TheDefaultPictureStoresMinusOneAndHomeShowsItAgain) {
  FinishLoading();
  SaveToAlbum(DefaultOutfitWith({}));
  OpenProfile();
  TapInProfile(Choice(0).GetNode());
  EXPECT_EQ(DataUser::INDEX_AVATAR(), 0);
  EXPECT_TRUE(Choice(0).rimClick->ActiveSelf());
  EXPECT_FALSE(Popup()._rimClickDefault->ActiveSelf());
  CloseProfile();
  EXPECT_NE(Home().avatar->sprite, Home().AVATAR_DEFAULT()) << "the entry's preview is the profile picture";

  OpenProfile();
  TapInProfile(Popup()._itemDefault->GetNode());
  EXPECT_EQ(DataUser::INDEX_AVATAR(), -1);
  EXPECT_EQ(prefs->GetInt(DataUser::KEY_DATA_INDEX_AVATAR, 0), -1);
  EXPECT_TRUE(Popup()._rimClickDefault->ActiveSelf());
  EXPECT_FALSE(Choice(0).rimClick->ActiveSelf());
  CloseProfile();
  EXPECT_EQ(Home().avatar->sprite, Home().AVATAR_DEFAULT());
}

TEST_F(Profile, TheNameBoxShowsTheStoredNameShortened) {
  DataUser::NAME_PLAYER("Christabella");
  Node& node = At("").CreateChild("BoxName");
  node.SetActive(false);
  BoxName& box = node.AddComponent<BoxName>();
  box.namePlayer = &node.AddComponent<UiText>();
  node.SetActive(true);
  EXPECT_EQ(box.namePlayer->text, "Christabe...");
}

}  // namespace
}  // namespace glimmora
