/*
 * Tests how an avatar turns its outfit list into drawn skins, and who shares that list. A test
 * first hands AvatarArt a made-up skeleton holding just the skins it names, then builds a
 * character with Make, runs a frame where start-up matters, and changes single pieces with AddSkin
 * or whole lists with CopySkin, ResetSkin or ShowPK. Drawn reports the attachment a slot ended up
 * with, which stands for the chosen skin. The home avatar tests add the stored record and the
 * avatar published through RxManager.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiContext.h"
#include "game/avatar/AvatarArt.h"
#include "game/avatar/Character.h"
#include "game/avatar/CharacterHome.h"
#include "game/avatar/CharacterPK.h"
#include "game/avatar/SaveClickController.h"
#include "game/core/GameManager.h"
#include "game/core/RxManager.h"
#include "game/story/ChapterPanel.h"
#include "game/story/StoryLevelPanel.h"
#include "tests/testkit/GameTest.h"

namespace glimmora {
namespace {

// A skeleton with one slot per outfit slot and a skin for each name listed; each skin puts an
// attachment named after the skin into its slot, so the drawn slot tells which skin won.
std::shared_ptr<const SkeletonData> SkeletonWithSkins(const std::vector<std::string>& skinNames) {
  SkeletonFile file;
  file.bones.push_back({.name = "root"});
  // Slots are added in kTypeItemNames order, so that a slot's index matches its TypeItem value;
  // Drawn relies on this when it indexes by the enum.
  for (std::string_view slot : kTypeItemNames) file.slots.push_back({.name = std::string(slot), .bone = "root", .attachment = std::string(slot)});
  for (const std::string& name : skinNames) {
    // The text before the first slash is the slot: hair/hair_4/hair_4_2 belongs to hair.
    const std::string slot = name.substr(0, name.find('/'));
    file.skins.push_back({.name = name, .attachments = {{.slot = slot, .key = slot, .name = name, .width = 1, .height = 1}}});
  }
  return std::make_shared<const SkeletonData>(std::move(*SkeletonData::FromFile(file)));
}

Outfit Starter() {
  Outfit outfit;
  // Each slot gets one entry at the index of its TypeItem value, with -1 for nothing worn. Tests
  // rely on this order when they write outfit[1] for hair or outfit[19] for bgstory.
  for (int slot = 0; slot < kTypeItemCount; ++slot) outfit.push_back({static_cast<TypeItem>(slot), -1, -1});
  outfit[0].idItem = 0;  // skin
  outfit[1] = {TypeItem::hair, 0, 0};
  return outfit;
}

class CharacterTest : public testkit::GameTest {
 protected:
  void UseSkins(const std::vector<std::string>& names) {
    // No pictures: the tests read which attachment each slot shows, not what it draws.
    AvatarArt::Instance()->Use(SkeletonWithSkins(names),
                               std::make_shared<const TextureAtlas>(UiContext::Main().textures, std::vector<AtlasPicture>{}));
  }

  template <class T = Character>
  T& Make(Outfit defaults = Starter()) {
    // The scope covers the whole set-up, so the character has its view and its defaults before its
    // first frame.
    Tree::BuildScope scope(*tree);
    Node& node = tree->CreateNode("character");
    node.AddComponent<RectTransform>();
    T& character = node.AddComponent<T>();
    character.skeletonView = &node.AddComponent<SkeletonView>();
    character.dataItemsDefault.data = std::move(defaults);
    return character;
  }

  // The attachment drawn in `slot`, or "" for none.
  static std::string Drawn(const Character& character, TypeItem slot) {
    const Skeleton& skeleton = character.skeletonView->skeleton;
    const RegionAttachment* shown = skeleton.Slots()[static_cast<std::size_t>(slot)].attachment;
    return shown ? shown->name : "";
  }
};

// The names tried are slot/slot_id/slot_id_colour, then slot/slot_id/slot_id, then slot/slot_id.
// The skeleton offers just one of them for each piece: shirt 1 in colour 9 finds no coloured skin
// and takes shirt/shirt_1/shirt_1.
TEST_F(CharacterTest, SkinNamesFallBackFromColouredToPlainToShortest) {
  UseSkins({"hair/hair_4/hair_4_2", "hair/hair_5/hair_5", "hair/hair_6", "shirt/shirt_1/shirt_1"});
  Character& character = Make();
  const struct {
    TypeItem slot;
    int id, colour;
    std::string drawn;
  } cases[] = {
      {TypeItem::hair, 4, 2, "hair/hair_4/hair_4_2"},
      {TypeItem::hair, 5, 3, "hair/hair_5/hair_5"},  // no coloured skin: the plain one
      {TypeItem::hair, 6, 0, "hair/hair_6"},
      {TypeItem::shirt, 1, 9, "shirt/shirt_1/shirt_1"},
  };
  for (const auto& c : cases) {
    character.AddSkin(c.slot, c.id, c.colour);
    EXPECT_EQ(Drawn(character, c.slot), c.drawn);
  }
}

TEST_F(CharacterTest, MissingPieceIsLoggedAndTheRestStillDraws) {
  UseSkins({"skin/skin_0/skin_0", "hair/hair_0/hair_0_0"});
  Character& character = Make();
  LogCapture log;
  // The skeleton has no skin for shirt 7, so that slot stays empty while the hair from the
  // defaults is still drawn.
  character.AddSkin(TypeItem::shirt, 7, 0);
  EXPECT_TRUE(log.Contains("Chua co Skin nay"));
  EXPECT_EQ(Drawn(character, TypeItem::hair), "hair/hair_0/hair_0_0");
  EXPECT_EQ(Drawn(character, TypeItem::shirt), "");
}

TEST_F(CharacterTest, HandsTakeTheSkinToneOfAnEarlierSkinEntryOnly) {
  UseSkins({"handL/handL_1/handL_1_3", "handL/handL_1/handL_1_7", "handR/handR_2/handR_2_0",
            "handR/handR_2/handR_2_3"});
  // The order of entries counts: a hand takes its colour from a skin entry that stands before it
  // and ignores its own. handL follows skin 3 and gets tone 3 although a colour 7 skin exists;
  // handR precedes it and gets tone 0 although a tone 3 skin exists.
  Outfit outfit = {{TypeItem::handR, 2, 5}, {TypeItem::skin, 3, -1}, {TypeItem::handL, 1, 7}};
  Character& character = Make(outfit);
  driver.Frames(1);
  EXPECT_EQ(Drawn(character, TypeItem::handL), "handL/handL_1/handL_1_3");  // never colour 7
  EXPECT_EQ(Drawn(character, TypeItem::handR), "handR/handR_2/handR_2_0");  // before the skin: tone 0
}

TEST_F(CharacterTest, StoryModeShowsTheLevelsOwnBackgroundWhateverTheEntryHolds) {
  UseSkins({"bgstory/bgstory_10", "bgstory/bgstory_12", "bgstory/bgstory_3"});
  GameManager::Instance()->isStoryMode = true;
  // In story mode the background follows chapter and level: in chapter 2, level 1 shows number 10
  // and level 3 shows number 12.
  ChapterPanel::levelChapter = 2;
  StoryLevelPanel::levelStory = 1;
  Character& character = Make();  // its bgstory entry holds -1
  driver.Frames(1);
  EXPECT_EQ(Drawn(character, TypeItem::bgstory), "bgstory/bgstory_10");
  StoryLevelPanel::levelStory = 3;
  // The 3 goes into the entry but stays unseen until story mode ends and ChangeSkin draws from the
  // entry again.
  character.AddSkin(TypeItem::bgstory, 3, -1);
  EXPECT_EQ(Drawn(character, TypeItem::bgstory), "bgstory/bgstory_12");
  GameManager::Instance()->isStoryMode = false;
  character.ChangeSkin();
  EXPECT_EQ(Drawn(character, TypeItem::bgstory), "bgstory/bgstory_3");
}

TEST_F(CharacterTest, BackgroundsStayConsistentAndForgetTheirRememberedPicks) {
  UseSkins({});
  Character& character = Make();
  SaveClickController& remembered = *SaveClickController::Instance();
  // A story background and the bgbase and bggrad pair exclude each other: choosing bgbase sets
  // bgstory's idItem to -1, and choosing bgstory clears the other two. The remembered click goes
  // as well, or it would still point at a piece that is no longer worn.
  character.AddSkin(TypeItem::bgstory, 4, 1);
  remembered.SaveButtonClick(TypeItem::bgstory, 4);
  character.AddSkin(TypeItem::bgbase, 2, 0);
  const Outfit& outfit = *character.dataItemCharacters;
  EXPECT_EQ(outfit[19].idItem, -1);
  EXPECT_EQ(outfit[19].idColor, 1);  // the colour stays
  EXPECT_EQ(remembered.GetIdButtonClick(TypeItem::bgstory), -1);
  character.AddSkin(TypeItem::bggrad, 3, -1);
  character.AddSkin(TypeItem::bgstory, 5, -1);
  EXPECT_EQ(outfit[17].idItem, -1);
  EXPECT_EQ(outfit[18].idItem, -1);
  EXPECT_EQ(outfit[19].idItem, 5);
}

TEST_F(CharacterTest, CopyResetAndShowShareOrCopyListsAsEachPromises) {
  UseSkins({});
  Character& character = Make();
  driver.Frames(1);
  Outfit saved = Starter();
  saved[1].idItem = 7;
  // CopySkin must copy the entries: otherwise the hair 2 added next would overwrite the 7 in the
  // caller's own outfit.
  character.CopySkin(saved);
  character.AddSkin(TypeItem::hair, 2, 0);
  EXPECT_EQ(saved[1].idItem, 7);

  const OutfitRef handedOut = character.dataItemCharacters;
  // ResetSkin empties the old list and moves on to a different one holding the defaults, so a
  // holder that wants the current outfit must fetch the pointer again.
  character.ResetSkin();
  EXPECT_TRUE(handedOut->empty());  // holders of the old list see it emptied
  EXPECT_EQ(*character.dataItemCharacters, Starter());

  CharacterPK& duel = Make<CharacterPK>();
  const OutfitRef shown = std::make_shared<Outfit>(saved);
  duel.ShowPK(shown);
  // This compares pointers, not contents: the duel avatar adopts the caller's list, so an edit on
  // either side is seen by both.
  EXPECT_EQ(duel.dataItemCharacters, shown);
}

TEST_F(CharacterTest, AddingToASlotTheOutfitLacksChangesNothing) {
  UseSkins({});
  Character& character = Make({{TypeItem::skin, 0, -1}});
  driver.Frames(1);
  // AddSkin changes an entry that is already there and does not append a missing one, so the
  // outfit keeps its single entry.
  character.AddSkin(TypeItem::wings, 3, 0);
  EXPECT_EQ(*character.dataItemCharacters, (Outfit{{TypeItem::skin, 0, -1}}));
}

TEST_F(CharacterTest, HomeAvatarStartsOnDefaultsThenAdoptsAndStoresEachPublishedAvatar) {
  UseSkins({"hair/hair_3/hair_3_1"});
  CharacterHome& home = Make<CharacterHome>();
  driver.Frames(1);
  EXPECT_EQ(*home.dataItemCharacters, Starter());
  // GameManager holds the same list, not a copy, so it has to be given the new pointer when a
  // published avatar replaces the list.
  EXPECT_EQ(GameManager::Instance()->dataItemHome, home.dataItemCharacters);
  // Showing the defaults stores nothing; the record is first written when an avatar is published.
  EXPECT_FALSE(prefs->HasKey(CharacterHome::KEY_DATA_ITEM_CHARACTER_HOME));

  DataItemAlbum published{.dataItems = Starter(), .nameItem = "Mia", .isNew = true, .rotate = 180};
  published.dataItems[1] = {TypeItem::hair, 3, 1};
  // The checks follow without a frame in between, so the home avatar must adopt and store the
  // record during Publish itself.
  RxManager::SaveAvatar.Publish(published);
  EXPECT_EQ(Drawn(home, TypeItem::hair), "hair/hair_3/hair_3_1");
  EXPECT_EQ(home.Rotation(), 180);
  EXPECT_EQ(GameManager::Instance()->dataItemHome, home.dataItemCharacters);
  const auto stored = FromJson<DataItemAlbum>(prefs->GetString(CharacterHome::KEY_DATA_ITEM_CHARACTER_HOME));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored.Value(), published);
}

TEST_F(CharacterTest, HomeAvatarReadsItsStoredRecordAndSurvivesAnUnreadableOne) {
  UseSkins({});
  DataItemAlbum stored{.dataItems = {{TypeItem::skin, 2, -1}}, .nameItem = "Ren", .isNew = false, .rotate = 180};
  prefs->SetString(CharacterHome::KEY_DATA_ITEM_CHARACTER_HOME, ToJson(stored));
  CharacterHome& home = Make<CharacterHome>();
  driver.Frames(1);
  EXPECT_EQ(home.dataItemHome, stored);
  EXPECT_EQ(*home.dataItemCharacters, stored.dataItems);
  EXPECT_EQ(home.Rotation(), 180);

  RestartGame();
  // After the restart the art has to be supplied again before a new character is made.
  UseSkins({});
  prefs->SetString(CharacterHome::KEY_DATA_ITEM_CHARACTER_HOME, "{not json");
  LogCapture log;
  CharacterHome& fresh = Make<CharacterHome>();
  driver.Frames(1);
  EXPECT_TRUE(log.Contains("unreadable"));
  EXPECT_EQ(*fresh.dataItemCharacters, Starter());
  EXPECT_EQ(prefs->GetString(CharacterHome::KEY_DATA_ITEM_CHARACTER_HOME), "{not json");  // kept for now
}

}  // namespace
}  // namespace glimmora
