// The story's authored records (content/SO_DATA/DataLevel and DataCharacter, written by
// tools/story/generate.py) loaded through the game's own loaders: every level and speaker outfit
// exists and is well formed, and every piece it names is in the catalog in a valid colour; the
// one speaker drawn as a fixed picture has his picture.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/gfx/Image.h"
#include "game/avatar/DataColorAssets.h"
#include "game/avatar/SO_IDReward.h"
#include "tests/content/StoryContent.h"

namespace glimmora::storytest {
namespace {

std::string Describe(const DataItemCharacter& piece) {
  return std::string(TypeItemName(piece.typeItem)) + " " + std::to_string(piece.idItem) + " colour " +
         std::to_string(piece.idColor);
}

class StoryLevelContent : public StoryContentTest {
 protected:
  // The piece is in the catalog and wears a colour of its slot's set, or none when it has none.
  void ExpectPiece(const DataItemCharacter& piece, const std::string& where) const {
    const int count = static_cast<int>(catalog.GetListSpritesByType(piece.typeItem).size());
    EXPECT_TRUE(piece.idItem >= 0 && piece.idItem < count) << where << ": no such piece " << Describe(piece);
    const SO_DataColor* colours = LoadDataColor(piece.typeItem);
    if (colours && !catalog.CheckItemDontHasColor(piece.typeItem, piece.idItem)) {
      EXPECT_TRUE(piece.idColor >= 0 && piece.idColor < static_cast<int>(colours->typeColors.size()))
          << where << ": no such colour " << Describe(piece);
    } else {
      EXPECT_EQ(piece.idColor, -1) << where << ": " << Describe(piece) << " has no colours";
    }
  }

  // A whole outfit: one entry per slot in the default outfit's order, a piece in every slot that
  // always wears one, and a story background never worn with the other two backgrounds.
  void ExpectOutfit(const Outfit& outfit, const std::string& where) const {
    const auto defaults = AssetLoader::Main().LoadRecord<SO_DefaultItem>(SO_DefaultItem::kDefaultOutfitPath);
    ASSERT_TRUE(defaults);
    ASSERT_EQ(outfit.size(), defaults->data.size()) << where;
    bool storyBackground = false, otherBackground = false;
    for (std::size_t i = 0; i < outfit.size(); ++i) {
      const DataItemCharacter& piece = outfit[i];
      EXPECT_EQ(piece.typeItem, defaults->data[i].typeItem) << where << ": entry " << i << " is in the wrong slot";
      if (piece.idItem == -1) {
        EXPECT_FALSE(DataItemManager::CheckButtonHaveDefaultItem(piece.typeItem))
            << where << ": nothing worn in " << TypeItemName(piece.typeItem);
        continue;
      }
      ExpectPiece(piece, where);
      storyBackground |= piece.typeItem == TypeItem::bgstory;
      otherBackground |= piece.typeItem == TypeItem::bgbase || piece.typeItem == TypeItem::bggrad;
    }
    EXPECT_FALSE(storyBackground && otherBackground) << where << ": a story background is worn alone";
  }
};

TEST_F(StoryLevelContent, EveryLevelLoadsWithARivalATopicAndPiecesOfTheCatalog) {
  const auto rewards = AssetLoader::Main().LoadRecord<SO_IDReward>(SO_IDReward::kPath);
  ASSERT_TRUE(rewards);
  std::set<std::tuple<TypeItem, int>> rewarded;
  for (const LevelId& id : AllLevels()) {
    const std::string where = "level " + id.Name();
    const std::optional<SO_DataLevel> level = LoadLevel(id);
    ASSERT_TRUE(level) << where << ": missing or malformed at " << StoryLevelManager::LevelAssetPath();
    EXPECT_NE(std::find(kSpeakers.begin(), kSpeakers.end(), level->nameBot), kSpeakers.end())
        << where << ": the rival " << level->nameBot << " is not of the cast";
    EXPECT_FALSE(level->nameLevel.empty() || level->nameTopic.empty() || level->textTopic.empty() ||
                 level->textNote.empty())
        << where << ": a name or text is missing";
    EXPECT_TRUE(level->TypePointTopic.size() >= 1 && level->TypePointTopic.size() <= 3) << where;
    for (TypePoint category : level->TypePointTopic) {
      EXPECT_TRUE(static_cast<int>(category) >= 0 && static_cast<int>(category) < kTypePointCount) << where;
    }
    // The rival's score is split in three parts of at least 25, the last at least 26.
    EXPECT_GT(level->pointBot, 75) << where;

    ExpectOutfit(level->dataItemBot, where + " rival");
    EXPECT_FALSE(level->dataItemRecommends.empty()) << where << ": nothing recommended";
    for (const DataItemCharacter& piece : level->dataItemRecommends) ExpectPiece(piece, where + " recommended");

    // The reward: pieces only a reward unlocks, each given by one level, its picture one of them.
    const DataItemUnlock& reward = level->dataItemUnlock;
    ASSERT_FALSE(reward.ListItemsUnlock.empty()) << where << ": no reward";
    EXPECT_NE(std::find(reward.ListItemsUnlock.begin(), reward.ListItemsUnlock.end(), reward.itemShow),
              reward.ListItemsUnlock.end())
        << where << ": the reward's picture shows a piece it does not give";
    EXPECT_NE(reward.GetSprite(), nullptr) << where << ": the reward has no picture";
    for (const DataItemCharacter& piece : reward.ListItemsUnlock) {
      ExpectPiece(piece, where + " reward");
      const LimitReward* locked = rewards->Find(piece.typeItem);
      EXPECT_TRUE(locked && piece.idItem >= locked->idMin && piece.idItem <= locked->idMax)
          << where << ": the reward " << Describe(piece) << " is not reward-locked";
      EXPECT_TRUE(rewarded.emplace(piece.typeItem, piece.idItem).second)
          << where << ": " << Describe(piece) << " is already another level's reward";
    }
  }
}

TEST_F(StoryLevelContent, ABrokenOutfitIsCaught) {
  const Outfit speaker = LoadSpeaker("Lucy").value_or(SO_DefaultItem{}).data;
  ASSERT_FALSE(speaker.empty());
  const auto at = [](TypeItem slot) { return static_cast<std::size_t>(slot); };  // the default order
  const struct {
    const char* fault;
    std::size_t entry;
    DataItemCharacter piece;
  } cases[] = {
      {"no such piece", at(TypeItem::hair), {TypeItem::hair, 99, 0}},
      {"no such colour", at(TypeItem::hair), {TypeItem::hair, 1, 40}},
      {"has no colours", at(TypeItem::handL), {TypeItem::handL, 1, 2}},
      {"nothing worn in", at(TypeItem::shirt), {TypeItem::shirt, -1, -1}},
      {"wrong slot", at(TypeItem::glasses), {TypeItem::wings, 1, 0}},
  };
  for (const auto& broken : cases) {
    Outfit outfit = speaker;
    outfit[broken.entry] = broken.piece;
    EXPECT_NONFATAL_FAILURE(ExpectOutfit(outfit, "broken"), broken.fault);
  }
}

TEST_F(StoryLevelContent, EverySpeakerHasAWholeOutfitAndAFaceOfHerOwn) {
  std::set<std::tuple<int, int, int, int>> faces;  // hair and its colour, eyes and their colour
  for (const std::string& name : kSpeakers) {
    const std::optional<SO_DefaultItem> speaker = LoadSpeaker(name);
    ASSERT_TRUE(speaker) << name << ": missing or malformed outfit";
    ExpectOutfit(speaker->data, name);
    const auto find = [&](TypeItem slot) {
      return *std::find_if(speaker->data.begin(), speaker->data.end(),
                           [slot](const DataItemCharacter& piece) { return piece.typeItem == slot; });
    };
    const DataItemCharacter hair = find(TypeItem::hair), eye = find(TypeItem::eyeL);
    EXPECT_TRUE(faces.emplace(hair.idItem, hair.idColor, eye.idItem, eye.idColor).second)
        << name << " has the hair and eyes of another speaker";
  }
  // FezEdward is a fixed picture with the avatar's proportions.
  const std::optional<Image> fed = AssetLoader::Main().LoadImage("Story/Fed");
  ASSERT_TRUE(fed) << "no picture of FezEdward at Story/Fed";
  EXPECT_EQ(fed->width * 3, fed->height * 2) << "FezEdward is drawn on the avatar's 2:3 artboard";
}

}  // namespace
}  // namespace glimmora::storytest
