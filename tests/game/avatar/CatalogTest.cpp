/*
 * Tests the catalogue of avatar pieces against icons and JSON records that the tests write to a
 * temporary folder. AddIcon and AddRecord put the files there and Catalog() then runs Initializing
 * over them, so whatever a test needs must be written before that call. Results are read back
 * through the manager's lookups, with the red value of a one-pixel icon telling which file a
 * sprite came from.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/core/PrefabLibrary.h"
#include "engine/gfx/Image.h"
#include "engine/io/Files.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiContext.h"
#include "game/avatar/DataItemManager.h"
#include "game/avatar/DataItemUnlock.h"
#include "game/core/SmartPool.h"
#include "tests/testkit/GameTest.h"
#include "tests/testkit/TempDir.h"

namespace glimmora {
namespace {

// A catalog folder with a few icons (a pixel each, the red channel telling them apart) and the
// authored list of pieces without colours.
class CatalogTest : public testkit::GameTest {
 protected:
  // Initializing fills a pool with buttons, so their prefab must be registered beforehand. A bare
  // RectTransform is enough, because the tests only count the buttons.
  CatalogTest() {
    AssetLoader::SetMain(&assets);
    PrefabLibrary::Register(DataItemManager::kButtonItemPath,
                            Prefab("Button_Item", [](Node& root) { root.AddComponent<RectTransform>(); }));
  }
  ~CatalogTest() override {
    // The tree goes while the loader is still the main one; the main pointer is then cleared
    // because assets is about to be destroyed.
    tree.reset();
    AssetLoader::SetMain(nullptr);
  }

  void AddIcon(const std::string& slot, const std::string& name, std::uint8_t red) {
    Image icon(1, 1);
    icon.pixels = {red, 0, 0, 255};
    const std::filesystem::path file = folder / "item_icon" / slot / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(WriteFileAtomic(file, EncodePng(icon)));
  }
  void AddRecord(const std::string& path, const std::string& json) {
    const std::filesystem::path file = folder / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(WriteFileAtomic(file, std::vector<std::uint8_t>(json.begin(), json.end())));
  }
  DataItemManager& Catalog() {
    DataItemManager& catalog = *DataItemManager::Instance();
    catalog.Initializing();
    return catalog;
  }
  // The red channel of the icon's pixel, read back from its atlas page.
  std::uint8_t Red(const Sprite* sprite) const {
    const Image& page = UiContext::Main().textures.Get(sprite->texture);
    // uv holds the icon's corner as a fraction of the page, so multiplying by the page size gives
    // its pixel: 3/256 of a page 256 wide is column 3.
    const int x = static_cast<int>(sprite->uv.x * static_cast<float>(page.width));
    const int y = static_cast<int>(sprite->uv.y * static_cast<float>(page.height));
    return page.Pixel(x, y)[0];
  }

  testkit::TempDir folder;
  AssetLoader assets{{folder.Path()}};
};

// An id is the icon's place in the sorted list, not the number in its name: hair_10 gets id 2
// here. Plain alphabetical order would put hair_10 ahead of hair_2 and so swap their ids.
TEST_F(CatalogTest, IconsGetIdsByNameLengthThenNameAndTheLargestSlotSizesThePool) {
  AddIcon("hair", "hair_1", 10);
  AddIcon("hair", "hair_10", 30);
  AddIcon("hair", "hair_2", 20);
  AddIcon("wings", "wings_0", 40);
  DataItemManager& catalog = Catalog();
  const auto& hair = catalog.GetListSpritesByType(TypeItem::hair);
  ASSERT_EQ(hair.size(), 3u);
  EXPECT_EQ(Red(hair[0]), 10);
  EXPECT_EQ(Red(hair[1]), 20);
  EXPECT_EQ(Red(hair[2]), 30);
  EXPECT_EQ(&catalog.GetListSpritesByType(TypeItem::hair), &hair);  // the same list every time
  EXPECT_TRUE(catalog.GetListSpritesByType(TypeItem::glasses).empty());
  // Hair has three icons and wings one, so the larger count, 3, sizes the pool.
  EXPECT_EQ(catalog.maxItem, 3);
  // Every pre-made button waits, hidden, in the pool: the first grid creates none.
  Pool& pool = SmartPool::Instance()->GetPool(*catalog.buttonItem);
  EXPECT_EQ(pool.IdleCount(), 3);
  // Registered under their asset paths, so bundles can name them too.
  EXPECT_EQ(UiContext::Main().GetSprite("item_icon/hair/hair_10"), hair[2]);
}

TEST_F(CatalogTest, SortOrderForNumberedNames) {
  // Length decides first: hair_0, hair_1 and hair_9 have six characters, hair_10 and hair_11
  // seven, hair_100 eight.
  std::vector<std::string> names = {"hair_10", "hair_9", "hair_1", "hair_100", "hair_11", "hair_0"};
  DataItemManager::SortIconNames(names);
  EXPECT_EQ(names, (std::vector<std::string>{"hair_0", "hair_1", "hair_9", "hair_10", "hair_11", "hair_100"}));
}

TEST_F(CatalogTest, PiecesWithoutColoursMatchOnSlotAndIdWhateverTheColour) {
  // In this record 8 stands for shirt and 1 for hair. Shirt 3 is listed with colour 5, yet the
  // check takes no colour at all, so slot and id alone decide.
  AddRecord(SO_DefaultItem::kItemDontHaveColorPath,
            R"({"data":[{"typeItem":8,"idItem":3,"idColor":5},{"typeItem":1,"idItem":0,"idColor":-1}]})");
  DataItemManager& catalog = Catalog();
  EXPECT_TRUE(catalog.CheckItemDontHasColor(TypeItem::shirt, 3));
  EXPECT_FALSE(catalog.CheckItemDontHasColor(TypeItem::shirt, 2));
  EXPECT_FALSE(catalog.CheckItemDontHasColor(TypeItem::hair, 3));
  EXPECT_TRUE(catalog.CheckItemDontHasColor(TypeItem::hair, 0));
  for (TypeItem slot : DataItemManager::listButtonHaveDefault) EXPECT_TRUE(DataItemManager::CheckButtonHaveDefaultItem(slot));
  EXPECT_FALSE(DataItemManager::CheckButtonHaveDefaultItem(TypeItem::wings));
}

TEST_F(CatalogTest, ABundleWithoutItsOwnPictureShowsItsPiecesIcon) {
  AddIcon("wings", "wings_0", 40);
  AddIcon("wings", "wings_1", 50);
  const DataItemManager& catalog = Catalog();
  DataItemUnlock bundle{.spriteShow = "", .itemShow = {TypeItem::wings, 1, -1}, .ListItemsUnlock = {}};
  EXPECT_EQ(bundle.GetSprite(), catalog.GetSpriteById(TypeItem::wings, 1));
  // A picture named by the bundle wins over its piece: itemShow still points at wings 1, but
  // wings_0 is shown.
  bundle.spriteShow = "item_icon/wings/wings_0";
  EXPECT_EQ(bundle.GetSprite(), catalog.GetSpriteById(TypeItem::wings, 0));
}

TEST_F(CatalogTest, PieceRecordsAreReadAtStartAndAMissingOneMeansFree) {
  AddIcon("wings", "wings_0", 40);
  AddIcon("wings", "wings_1", 50);
  // Only wings_1 gets a record. Id 0 has an icon but no record and id 2 has neither; both give
  // null, so a caller must check the pointer before it reads a cost.
  AddRecord("SO_DATA/DataItem/wings/wings_1", R"({"typeReceive":1,"cost":350,"PointDictionary":[]})");
  const DataItemManager& catalog = Catalog();
  ASSERT_NE(catalog.GetDataItem(TypeItem::wings, 1), nullptr);
  EXPECT_EQ(catalog.GetDataItem(TypeItem::wings, 1)->cost, 350);
  EXPECT_EQ(catalog.GetDataItem(TypeItem::wings, 0), nullptr);
  EXPECT_EQ(catalog.GetDataItem(TypeItem::wings, 2), nullptr);
}

}  // namespace
}  // namespace glimmora
