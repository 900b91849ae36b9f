// Four avatars drawn by the game's own character view with the baked art: the default outfit, a
// piece in every slot, a story level's background in story mode, and the full outfit turned
// about the vertical axis. With GLIMMORA_TEST_OUT set the row is written there as
// avatar_lineup.png for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/ui/UiContext.h"
#include "game/avatar/AvatarArt.h"
#include "game/avatar/Character.h"
#include "game/core/GameManager.h"
#include "game/scene/EditorBuilders.h"
#include "game/story/ChapterPanel.h"
#include "game/story/StoryLevelPanel.h"
#include "tests/content/AvatarRow.h"
#include "tests/testkit/GameTest.h"

namespace glimmora {
namespace {

using arttest::AvatarRow;

constexpr float kPixelsPerUnit = 0.5f;
constexpr int kCellWidth = static_cast<int>(arttest::kArtboardWidth * kPixelsPerUnit);
constexpr int kCellHeight = static_cast<int>(arttest::kArtboardHeight * kPixelsPerUnit);

// A piece in every slot, in colours from each slot's colour set. A story background covers the
// other two backgrounds, which the editor never lets an outfit wear together.
const Outfit kEverySlot = {
    {TypeItem::skin, 1, -1},    {TypeItem::hair, 7, 8},       {TypeItem::eyeL, 0, 4},    {TypeItem::eyeR, 0, 4},
    {TypeItem::nose, 0, -1},    {TypeItem::mouth, 0, -1},     {TypeItem::eyebrow, 0, 8}, {TypeItem::cheek, 0, -1},
    {TypeItem::shirt, 2, 0},    {TypeItem::facedecor, 0, -1}, {TypeItem::glasses, 0, 1}, {TypeItem::earring, 3, 0},
    {TypeItem::necklace, 3, 0}, {TypeItem::accessory, 1, 0},  {TypeItem::handL, 2, -1},  {TypeItem::handR, 3, -1},
    {TypeItem::wings, 1, 2},    {TypeItem::bgbase, 4, -1},    {TypeItem::bggrad, 5, -1}, {TypeItem::bgstory, 16, -1},
};

// Its story background entry holds classroom 3; in story mode the level's own background shows.
const Outfit kStoryOutfit = {
    {TypeItem::skin, 4, -1},       {TypeItem::hair, 8, 1},      {TypeItem::eyeL, 6, 2},
    {TypeItem::eyeR, 6, 2},        {TypeItem::nose, 3, -1},     {TypeItem::mouth, 1, -1},
    {TypeItem::eyebrow, 6, 1},     {TypeItem::cheek, 5, -1},    {TypeItem::shirt, 10, 7},
    {TypeItem::facedecor, -1, -1}, {TypeItem::glasses, -1, -1}, {TypeItem::earring, 1, 0},
    {TypeItem::necklace, -1, -1},  {TypeItem::accessory, 9, 2}, {TypeItem::handL, -1, -1},
    {TypeItem::handR, 1, -1},      {TypeItem::wings, -1, -1},   {TypeItem::bgbase, -1, -1},
    {TypeItem::bggrad, -1, -1},    {TypeItem::bgstory, 3, -1},
};
constexpr int kStoryChapter = 2, kStoryLevel = 3, kStoryBackground = 12;  // chapter 2 level 3 stages background 12

// The four avatars of the picture, then two story backgrounds drawn alone for comparison.
enum Cell { kDefault, kFull, kStory, kMirrored, kLevelBackground, kEntryBackground, kCells };
constexpr int kAvatars = kLevelBackground;

// The game as the character views need it: the baked art loaded through the main asset loader,
// a fresh set of managers, and the story level put back afterwards.
class AvatarLineup : public testkit::GameTest {
 protected:
  AvatarLineup() { AssetLoader::SetMain(&arttest::Assets()); }
  ~AvatarLineup() override {
    ChapterPanel::levelChapter = StoryLevelPanel::levelStory = 1;
    AssetLoader::SetMain(nullptr);
  }

  static const std::uint8_t* At(const Image& row, int cell, int x, int y) {
    return row.Pixel(cell * kCellWidth + x, y);
  }

  static int SkinTone(const Outfit& outfit) {
    const auto skin = std::find_if(outfit.begin(), outfit.end(),
                                   [](const DataItemCharacter& entry) { return entry.typeItem == TypeItem::skin; });
    return skin == outfit.end() ? -1 : skin->idItem;
  }

  static void ExpectColour(const std::uint8_t* pixel, const std::string& hex, const std::string& where) {
    const std::optional<Color> colour = ParseHexColor(hex.substr(1));
    ASSERT_TRUE(colour) << hex;
    EXPECT_NEAR(pixel[0], colour->r * 255, 3) << where;
    EXPECT_NEAR(pixel[1], colour->g * 255, 3) << where;
    EXPECT_NEAR(pixel[2], colour->b * 255, 3) << where;
  }
};

TEST_F(AvatarLineup, DefaultFullStoryAndMirroredAvatarsRender) {
  // One row for everything, the reference backgrounds included.
  AvatarRow row(UiContext::Main().textures, kCells, kPixelsPerUnit);
  Tree::SetMain(&row.GetTree());
  Character* characters[kAvatars];
  LogCapture log;
  {
    Tree::BuildScope scope(row.GetTree());
    for (int i = 0; i < kAvatars; ++i) characters[i] = &AddCharacter<Character>(row.Cell(i), "character", 1);
  }
  const AvatarArt* art = AvatarArt::Loaded();
  ASSERT_TRUE(art && art->data);
  characters[kFull]->CopySkin(kEverySlot);
  characters[kMirrored]->CopySkin(kEverySlot);
  characters[kMirrored]->SetRotation(180);
  GameManager::Instance()->isStoryMode = true;
  ChapterPanel::levelChapter = kStoryChapter;
  StoryLevelPanel::levelStory = kStoryLevel;
  characters[kStory]->CopySkin(kStoryOutfit);
  const std::string level = "bgstory_" + std::to_string(kStoryBackground);
  const std::pair<Cell, std::string> backgrounds[] = {{kLevelBackground, "bgstory/" + level + "/" + level},
                                                      {kEntryBackground, "bgstory/bgstory_3/bgstory_3"}};
  for (const auto& [cell, skinName] : backgrounds) {
    const Skin* skin = art->data->FindSkin(skinName);
    ASSERT_TRUE(skin) << skinName;
    SkeletonView& view = row.Cell(cell).AddComponent<SkeletonView>();
    view.SetSkeleton(art->data, art->atlas);
    view.ShowSkin(*skin);
  }
  const Image lineup = row.Draw({1, 0.965f, 0.918f, 1});
  arttest::WriteForInspection(lineup.Crop(0, 0, kAvatars * kCellWidth, kCellHeight), "avatar_lineup");
  EXPECT_FALSE(log.Contains(Character::kMissingSkinLine)) << "a piece of an outfit has no skin";
  EXPECT_EQ(log.CountErrors(), 0) << (log.Errors().empty() ? "" : log.Errors().front());

  // Every avatar is drawn where the artboard puts it: the jaw beside the mouth, artboard
  // (470, 745), shows the outfit's skin tone (on the other side when turned).
  const nlohmann::json palettes =
      nlohmann::json::parse(arttest::Assets().LoadText("character/palettes").value_or("{}"), nullptr, false);
  const struct {
    Cell cell;
    int tone, jawX;
  } faces[] = {{kDefault, SkinTone(*characters[kDefault]->dataItemCharacters), 235},
               {kFull, SkinTone(kEverySlot), 235},
               {kStory, SkinTone(kStoryOutfit), 235},
               {kMirrored, SkinTone(kEverySlot), kCellWidth - 1 - 235}};
  for (const auto& face : faces) {
    ExpectColour(At(lineup, face.cell, face.jawX, 372), palettes["skin"][face.tone].get<std::string>(),
                 "jaw of avatar " + std::to_string(face.cell));
  }

  // The story avatar stands on background 12 whatever its entry holds: its corners and the space
  // above its head match that background drawn alone, and not the entry's own.
  int unlikeEntry = 0;
  for (const auto& [x, y] : {std::pair{20, 20}, {520, 20}, {20, 790}, {520, 790}, {270, 60}}) {
    const std::uint8_t* drawn = At(lineup, kStory, x, y);
    const std::uint8_t* expected = At(lineup, kLevelBackground, x, y);
    const std::uint8_t* entry = At(lineup, kEntryBackground, x, y);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(drawn[c], expected[c], 2) << "background spot " << x << "," << y;
    unlikeEntry += std::abs(drawn[0] - entry[0]) + std::abs(drawn[1] - entry[1]) + std::abs(drawn[2] - entry[2]) > 30;
  }
  EXPECT_GT(unlikeEntry, 0) << "the spots cannot tell the two backgrounds apart";

  // The turned avatar is the full one mirrored about its centre line, pixel for pixel up to
  // rounding; the outfit itself is not symmetric, so unturned they differ.
  int unlikeMirror = 0, unlikeUnturned = 0;
  for (int y = 0; y < kCellHeight; ++y) {
    for (int x = 0; x < kCellWidth; ++x) {
      const std::uint8_t* turned = At(lineup, kMirrored, x, y);
      const auto differs = [&](const std::uint8_t* other) {
        return std::max({std::abs(turned[0] - other[0]), std::abs(turned[1] - other[1]),
                         std::abs(turned[2] - other[2])}) > 8;
      };
      unlikeMirror += differs(At(lineup, kFull, kCellWidth - 1 - x, y));
      unlikeUnturned += differs(At(lineup, kFull, x, y));
    }
  }
  RecordProperty("pixelsUnlikeMirror", unlikeMirror);
  EXPECT_LT(unlikeMirror, kCellWidth * kCellHeight / 1000);
  EXPECT_GT(unlikeUnturned, kCellWidth * kCellHeight / 20);
}

}  // namespace
}  // namespace glimmora
