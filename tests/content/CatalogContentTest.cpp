// The item catalog's authored records (content/SO_DATA, written by tools/catalog/generate.py)
// against the baked character: every icon puts on a skin, every colour of a set has its skins,
// every piece has a well-formed record, and the default outfit and reward ranges fit the slots.
// That every skin's pictures are in the baked parts is checked once, by
// CharacterArt.SkeletonLoadsWithEveryPictureInTheAtlas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/skeleton/SkeletonData.h"
#include "game/avatar/SO_DataColor.h"
#include "game/avatar/SO_DataItem.h"
#include "game/avatar/SO_DefaultItem.h"
#include "game/avatar/SO_IDReward.h"
#include "game/avatar/TypeColor.h"
#include "game/avatar/TypePoint.h"
#include "game/core/TypeItem.h"

namespace glimmora {
namespace {

constexpr int kStoryBackgrounds = 20;  // two chapters of ten levels, each with its own background
constexpr int kMinCost = 100, kMaxCost = 600;

// The baked art first, then the authored content, as the game looks them up.
const AssetLoader& Assets() {
  static const AssetLoader loader({GLIMMORA_TEST_BAKED_DIR, GLIMMORA_TEST_CONTENT_DIR});
  return loader;
}

std::string Name(TypeItem slot) { return std::string(TypeItemName(slot)); }
std::string PieceName(TypeItem slot, int id) { return Name(slot) + "_" + std::to_string(id); }

std::vector<TypeItem> AllSlots() {
  std::vector<TypeItem> slots;
  for (int i = 0; i < kTypeItemCount; ++i) slots.push_back(static_cast<TypeItem>(i));
  return slots;
}

// How many pieces the slot has: its icons, which must be named <slot>_0 to <slot>_<n-1> so that
// the catalog's sorted order gives each icon the id in its name.
int PieceCount(TypeItem slot) {
  const std::filesystem::path folder = std::filesystem::path(GLIMMORA_TEST_BAKED_DIR) / "item_icon" / Name(slot);
  std::error_code error;
  int count = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder, error))
    count += file.path().extension() == ".png";
  for (int id = 0; id < count; ++id) {
    EXPECT_TRUE(FileExists(folder / (PieceName(slot, id) + ".png"))) << "icons must be named " << PieceName(slot, id);
  }
  return count;
}

// The piece's source paints the colour markers that make it recolourable (see content/character/README.md).
bool Recolourable(TypeItem slot, int id) {
  std::string text = ReadTextFile(std::filesystem::path(GLIMMORA_TEST_CONTENT_DIR) / "character" / Name(slot) /
                                  (PieceName(slot, id) + ".svg"))
                         .value_or("");
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  constexpr const char* kMarkers[] = {"#ff00ff", "#b000b0", "#ff80ff"};  // main, shade, highlight
  return std::any_of(std::begin(kMarkers), std::end(kMarkers),
                     [&](const char* marker) { return text.find(marker) != std::string::npos; });
}

std::optional<SO_DataColor> ColourSet(TypeItem slot) {
  return Assets().LoadRecord<SO_DataColor>("SO_DATA/DataColor/DataColor_" + Name(slot));
}

// Loaded once for all the tests here: the skeleton data is large.
class CatalogContent : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { data = LoadSkeletonData(Assets(), "character/skeleton"); }
  static void TearDownTestSuite() { data.reset(); }

  // The skin the avatar puts on for the piece: the coloured one, else the piece's own, else its
  // short name; none when the skeleton has none of them.
  static const Skin* PutOn(TypeItem slot, int id, int colour) {
    const std::string piece = PieceName(slot, id);
    const std::string folder = Name(slot) + "/" + piece;
    for (const std::string& name :
         {folder + "/" + piece + "_" + std::to_string(colour), folder + "/" + piece, folder}) {
      if (const Skin* skin = data->FindSkin(name)) return skin;
    }
    return nullptr;
  }

  static std::shared_ptr<const SkeletonData> data;
};

std::shared_ptr<const SkeletonData> CatalogContent::data;

TEST_F(CatalogContent, EveryIconPutsOnASkin) {
  ASSERT_TRUE(data);
  for (TypeItem slot : AllSlots()) {
    const int colour = ColourSet(slot) ? 0 : -1;  // what a tap on the icon puts on
    const int pieces = PieceCount(slot);
    EXPECT_GT(pieces, 0) << Name(slot);
    for (int id = 0; id < pieces; ++id) {
      const Skin* skin = PutOn(slot, id, colour);
      ASSERT_TRUE(skin) << PieceName(slot, id);
      EXPECT_FALSE(skin->Entries().empty()) << PieceName(slot, id);
    }
  }
}

// A set's colour n draws piece i as skin <slot>_i_n; pieces that cannot take a colour are the
// ones listed as colourless, so the palette is hidden for exactly those.
TEST_F(CatalogContent, EveryColourOfASetHasASkinOnEveryRecolourablePiece) {
  ASSERT_TRUE(data);
  const std::optional<SO_DefaultItem> colourless =
      Assets().LoadRecord<SO_DefaultItem>(SO_DefaultItem::kItemDontHaveColorPath);
  ASSERT_TRUE(colourless);
  std::set<std::pair<TypeItem, int>> listed;
  for (const DataItemCharacter& piece : colourless->data) listed.insert({piece.typeItem, piece.idItem});
  std::set<std::pair<TypeItem, int>> expected;
  for (TypeItem slot : AllSlots()) {
    const std::optional<SO_DataColor> colours = ColourSet(slot);
    if (!colours) continue;
    const int pieces = PieceCount(slot);
    for (int id = 0; id < pieces; ++id) {
      if (!Recolourable(slot, id)) {
        expected.insert({slot, id});
        continue;
      }
      for (std::size_t c = 0; c < colours->typeColors.size(); ++c) {
        const std::string piece = PieceName(slot, id);
        EXPECT_TRUE(data->FindSkin(Name(slot) + "/" + piece + "/" + piece + "_" + std::to_string(c)))
            << piece << " colour " << c;
      }
    }
  }
  EXPECT_EQ(listed, expected);
}

// The colours the palette offers are the ones the baker painted, in the same order; a slot whose
// palette is all known swatches has its colour set.
TEST_F(CatalogContent, ColourSetsAreTheBakersPalettes) {
  const nlohmann::json palettes =
      nlohmann::json::parse(Assets().LoadText("character/palettes").value_or("{}"), nullptr, false);
  ASSERT_TRUE(palettes.is_object());
  for (TypeItem slot : AllSlots()) {
    SCOPED_TRACE(Name(slot));
    std::vector<std::string> swatches;
    for (const nlohmann::json& swatch : palettes.value(Name(slot), nlohmann::json::array())) {
      swatches.push_back(swatch.get<std::string>().substr(1));
    }
    const bool allKnown =
        !swatches.empty() && std::all_of(swatches.begin(), swatches.end(), [](const std::string& hex) {
          return std::find(kTypeColorNames.begin() + 1, kTypeColorNames.end(), "_" + hex) != kTypeColorNames.end();
        });
    const std::optional<SO_DataColor> colours = ColourSet(slot);
    ASSERT_EQ(colours.has_value(), allKnown);
    if (!colours) continue;
    std::vector<std::string> offered;
    for (TypeColor colour : colours->typeColors) {
      ASSERT_GT(static_cast<int>(colour), 0);
      ASSERT_LT(static_cast<int>(colour), kTypeColorCount);
      offered.push_back(std::string(TypeColorName(colour).substr(1)));
    }
    EXPECT_EQ(offered, swatches);
  }
}

// Every piece, and no other, has a record; prices keep to the economy and every piece scores in
// every category. The body and face are never sold, nor the first pieces of any slot.
TEST_F(CatalogContent, EveryPieceHasAWellFormedRecord) {
  const std::set<TypeItem> neverSold = {TypeItem::skin,  TypeItem::eyeL,    TypeItem::eyeR, TypeItem::nose,
                                        TypeItem::mouth, TypeItem::eyebrow, TypeItem::cheek};
  constexpr int kAlwaysFree = 4;  // a new player can dress at once
  std::vector<int> everyCategory;
  for (int category = 0; category < kTypePointCount; ++category) everyCategory.push_back(category);
  for (TypeItem slot : AllSlots()) {
    const int pieces = PieceCount(slot);
    for (int id = 0; id < pieces; ++id) {
      SCOPED_TRACE(PieceName(slot, id));
      const LogCapture log;
      const std::optional<SO_DataItem> item =
          Assets().LoadRecord<SO_DataItem>("SO_DATA/DataItem/" + Name(slot) + "/" + PieceName(slot, id));
      ASSERT_TRUE(item) << (log.Errors().empty() ? "missing" : log.Errors().front());
      if (item->typeReceive == TypeReceive::Buy) {
        EXPECT_GE(item->cost, kMinCost);
        EXPECT_LE(item->cost, kMaxCost);
        EXPECT_FALSE(neverSold.contains(slot) || id < kAlwaysFree) << "must be free";
      } else {
        EXPECT_EQ(item->typeReceive, TypeReceive::Free);
        EXPECT_EQ(item->cost, 0);
      }
      std::vector<int> categories;
      for (const PointEntry& entry : item->PointDictionary) {
        categories.push_back(static_cast<int>(entry.typePoint));
        EXPECT_GE(entry.point, 0);
        EXPECT_LE(entry.point, 10);
      }
      std::sort(categories.begin(), categories.end());
      EXPECT_EQ(categories, everyCategory);
    }
    EXPECT_FALSE(Assets().Find("SO_DATA/DataItem/" + Name(slot) + "/" + PieceName(slot, pieces), ".json"))
        << "a record for a piece that has no icon";
  }
}

TEST_F(CatalogContent, EveryStoryLevelHasItsBackground) {
  ASSERT_TRUE(data);
  EXPECT_EQ(PieceCount(TypeItem::bgstory), kStoryBackgrounds);
  for (int id = 0; id < kStoryBackgrounds; ++id) EXPECT_TRUE(PutOn(TypeItem::bgstory, id, -1)) << id;
}

// One entry per slot in slot order; every piece it wears is there, free from the start, in its
// first colour when the slot has a colour set; the slots that always wear a piece wear one.
TEST_F(CatalogContent, DefaultOutfitHoldsEverySlotInOrder) {
  const std::optional<SO_DefaultItem> outfit = Assets().LoadRecord<SO_DefaultItem>(SO_DefaultItem::kDefaultOutfitPath);
  const std::optional<SO_IDReward> rewards = Assets().LoadRecord<SO_IDReward>(SO_IDReward::kPath);
  ASSERT_TRUE(outfit && rewards);
  ASSERT_EQ(outfit->data.size(), static_cast<std::size_t>(kTypeItemCount));
  const std::set<TypeItem> alwaysWorn = {TypeItem::eyebrow, TypeItem::eyeL, TypeItem::eyeR, TypeItem::shirt,
                                         TypeItem::mouth,   TypeItem::nose, TypeItem::skin, TypeItem::hair};
  for (TypeItem slot : AllSlots()) {
    const DataItemCharacter& entry = outfit->data[static_cast<std::size_t>(slot)];
    SCOPED_TRACE(Name(slot));
    EXPECT_EQ(entry.typeItem, slot);
    EXPECT_TRUE(entry.idItem >= 0 || !alwaysWorn.contains(slot));
    if (entry.idItem == -1) {
      EXPECT_EQ(entry.idColor, -1);
      continue;
    }
    ASSERT_GE(entry.idItem, 0);
    ASSERT_LT(entry.idItem, PieceCount(slot));
    EXPECT_EQ(entry.idColor, ColourSet(slot) ? 0 : -1);
    const std::optional<SO_DataItem> item =
        Assets().LoadRecord<SO_DataItem>("SO_DATA/DataItem/" + Name(slot) + "/" + PieceName(slot, entry.idItem));
    EXPECT_TRUE(item && item->typeReceive == TypeReceive::Free);
    const LimitReward* locked = rewards->Find(slot);
    EXPECT_TRUE(locked && (locked->idMax == -1 || entry.idItem < locked->idMin || entry.idItem > locked->idMax));
  }
}

// Each slot once, its locked ids among its pieces; a locked piece is free once unlocked, never
// sold on top.
TEST_F(CatalogContent, RewardRangesHoldEverySlotWithinItsPieces) {
  const std::optional<SO_IDReward> rewards = Assets().LoadRecord<SO_IDReward>(SO_IDReward::kPath);
  ASSERT_TRUE(rewards);
  for (TypeItem slot : AllSlots()) {
    SCOPED_TRACE(Name(slot));
    EXPECT_EQ(std::count_if(rewards->IDRewardDictionary.begin(), rewards->IDRewardDictionary.end(),
                            [&](const LimitRewardEntry& entry) { return entry.typeItem == slot; }),
              1);
    const LimitReward* locked = rewards->Find(slot);
    ASSERT_TRUE(locked);
    if (locked->idMax == -1) continue;
    EXPECT_GE(locked->idMin, 0);
    EXPECT_LE(locked->idMin, locked->idMax);
    EXPECT_LT(locked->idMax, PieceCount(slot));
    for (int id = locked->idMin; id <= locked->idMax; ++id) {
      const std::optional<SO_DataItem> item =
          Assets().LoadRecord<SO_DataItem>("SO_DATA/DataItem/" + Name(slot) + "/" + PieceName(slot, id));
      EXPECT_TRUE(item && item->typeReceive == TypeReceive::Free) << PieceName(slot, id);
    }
  }
  EXPECT_EQ(rewards->IDRewardDictionary.size(), static_cast<std::size_t>(kTypeItemCount));
}

}  // namespace
}  // namespace glimmora
