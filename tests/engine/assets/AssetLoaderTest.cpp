/*
 * Checks AssetLoader on a temporary folder tree that the fixture rebuilds for each of its tests.
 * The tests ask for assets by path without an extension, one at a time, by folder or on the
 * worker, and compare the result with what the constructor wrote. LogCapture supplies the second
 * half of most checks: a missing asset is silent, while a damaged asset or a refused path logs an
 * error. The last test stands apart from the fixture and covers the process-wide loader.
 */
#include "engine/assets/AssetLoader.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/testkit/TempDir.h"

namespace glimmora::assettest {

// The defaults matter: hair_10.json has no price and still loads as a record.
struct DataItem {
  int idItem = -1;
  int price = 0;
};
GLIMMORA_RECORD(DataItem, idItem, price)

// A one-pixel picture of the given red value, opaque.
Image Pixel(std::uint8_t red) {
  Image image(1, 1);
  image.pixels = {red, 0, 0, 255};
  return image;
}

// Two roots, as the game has them: baked/ (looked up first) and content/, plus a record
// outside both that no asset path may reach.
class AssetLoaderTest : public ::testing::Test {
 protected:
  AssetLoaderTest() {
    // Sits beside the two roots, so one ".." step from either of them would reach it.
    Write("secret.json", R"({"idItem":666})");
    Write("content/SO_DATA/DataItem/hair/hair_4.json", R"({"idItem":4,"price":40})");
    Write("content/SO_DATA/DataItem/hair/hair_10.json", R"({"idItem":10})");
    Write("content/SO_DATA/DataItem/hair/hair_2.json", R"({"idItem":2,"price":20})");
    Write("content/SO_DATA/DataItem/hair/notes.txt", "not a record");
    Write("content/SO_DATA/DataItem/hair/old/hair_1.json", R"({"idItem":1})");
    Write("content/SO_DATA/broken.json", R"({"idItem":)");
    Write("content/SO_DATA/wrongType.json", R"({"price":"free"})");
    // The same asset as in content/ but with price 25 instead of 20, so the price shows which root
    // answered.
    Write("baked/SO_DATA/DataItem/hair/hair_2.json", R"({"idItem":2,"price":25})");
    WriteImage("baked/item_icon/hair/hair_4.png", Pixel(200));
    WriteImage("content/item_icon/hair/hair_4.png", Pixel(100));
    WriteImage("content/item_icon/hair/hair_5.png", Pixel(50));
    Write("content/item_icon/hair/hair_6.png", "not a picture");
    Write("content/texts/intro.txt", "Once upon a time");
    // Shares its name with intro.txt, to show which extension wins.
    Write("content/texts/intro.json", R"({"ignored":true})");
    Write("content/texts/lines.json", R"(["hello"])");
  }

  void Write(const std::string& relative, std::string_view text) {
    WriteBytes(relative, std::vector<std::uint8_t>(text.begin(), text.end()));
  }
  void WriteImage(const std::string& relative, const Image& image) { WriteBytes(relative, EncodePng(image)); }
  // ASSERT macros return from the function they stand in, so they need a void function and cannot
  // be used in the constructor itself. A failure here ends this one write; the constructor goes
  // on.
  void WriteBytes(const std::string& relative, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories((dir / relative).parent_path());
    ASSERT_TRUE(WriteFileAtomic(dir / relative, bytes));
  }

  // Must stay declared before loader, whose initializer uses it: members are initialized in
  // declaration order.
  testkit::TempDir dir;
  AssetLoader loader{{dir / "baked", dir / "content"}};
};

TEST_F(AssetLoaderTest, LoadsEachTypeAndTheFirstRootWins) {
  LogCapture log;
  std::optional<DataItem> hair4 = loader.LoadRecord<DataItem>("SO_DATA/DataItem/hair/hair_4");
  ASSERT_TRUE(hair4);
  // hair_4 has a record only in content/, so the lookup has to go on past baked/.
  EXPECT_EQ(hair4->price, 40);
  EXPECT_EQ(loader.LoadRecord<DataItem>("SO_DATA/DataItem/hair/hair_2")->price, 25);  // baked

  std::optional<Image> icon = loader.LoadImage("item_icon/hair/hair_4");
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->pixels, Pixel(200).pixels);  // baked

  EXPECT_EQ(loader.LoadText("texts/intro"), "Once upon a time");  // .txt before .json
  EXPECT_EQ(loader.LoadText("texts/lines"), R"(["hello"])");
  // Naming the extension goes round the preference for .txt.
  EXPECT_EQ(loader.Find("texts/intro", ".json"), dir / "content/texts/intro.json");
  EXPECT_EQ(log.CountErrors(), 0);
}

TEST_F(AssetLoaderTest, LoadAllReturnsTheFolderInByteOrderAcrossRoots) {
  LogCapture log;
  std::vector<std::pair<std::string, DataItem>> records = loader.LoadAllRecords<DataItem>("SO_DATA/DataItem/hair");
  // hair_2 exists in both roots but counts once, which leaves hair_2, hair_4 and hair_10.
  ASSERT_EQ(records.size(), 3u);  // not notes.txt, not old/hair_1
  // Names are compared byte by byte, not as numbers: at the first difference '1' sorts before '2',
  // so hair_10 precedes hair_2.
  EXPECT_EQ(records[0].first, "hair_10");
  EXPECT_EQ(records[1].first, "hair_2");
  EXPECT_EQ(records[1].second.price, 25);  // baked
  EXPECT_EQ(records[2].first, "hair_4");
  EXPECT_EQ(log.CountErrors(), 0);

  std::vector<std::pair<std::string, Image>> images = loader.LoadAllImages("item_icon/hair");
  ASSERT_EQ(images.size(), 2u);  // hair_6 does not decode: left out with one error line
  EXPECT_EQ(images[0].first, "hair_4");
  EXPECT_EQ(images[0].second.pixels, Pixel(200).pixels);
  EXPECT_EQ(images[1].first, "hair_5");
  // The records above logged nothing, so this one line comes from the pictures.
  ASSERT_EQ(log.CountErrors(), 1);
  EXPECT_NE(log.Errors()[0].find("hair_6.png"), std::string::npos);

  using Texts = std::vector<std::pair<std::string, std::string>>;
  // intro appears once, with its .txt content; lines exists only as .json and is still listed.
  EXPECT_EQ(loader.LoadAllTexts("texts"), (Texts{{"intro", "Once upon a time"}, {"lines", R"(["hello"])"}}));
}

TEST_F(AssetLoaderTest, MissingAssetsAreNoneWithoutAnErrorLine) {
  LogCapture log;
  EXPECT_FALSE(loader.LoadRecord<DataItem>("SO_DATA/DataItem/hair/hair_99"));
  EXPECT_FALSE(loader.LoadImage("item_icon/hair/hair_99"));
  EXPECT_FALSE(loader.LoadText("texts/none"));
  // The path exists, but only as .png. A record lookup does not see it, so this counts as missing,
  // not as damaged.
  EXPECT_FALSE(loader.LoadRecord<DataItem>("item_icon/hair/hair_4"));  // a picture is not a record
  EXPECT_TRUE(loader.LoadAllImages("no/such/folder").empty());
  EXPECT_TRUE(loader.LoadAllTexts("no/such/folder").empty());
  EXPECT_TRUE(loader.LoadAllRecords<DataItem>("item_icon/hair").empty());
  EXPECT_EQ(log.CountErrors(), 0);
}

TEST_F(AssetLoaderTest, BadRecordsAreNoneWithOneErrorLineNamingThem) {
  // The first file is cut off inside its object; the second is valid JSON with a text where price
  // needs a number.
  for (const char* path : {"SO_DATA/broken", "SO_DATA/wrongType"}) {
    SCOPED_TRACE(path);
    // A new capture for each path, so the count starts at zero.
    LogCapture log;
    EXPECT_FALSE(loader.LoadRecord<DataItem>(path));
    ASSERT_EQ(log.CountErrors(), 1);
    EXPECT_NE(log.Errors()[0].find(path), std::string::npos) << log.Errors()[0];
  }
  LogCapture log;
  EXPECT_EQ(loader.LoadAllRecords<DataItem>("SO_DATA").size(), 0u);
  // Both bad files lie directly in SO_DATA and give one line each. The good records are in deeper
  // folders and are not listed.
  EXPECT_EQ(log.CountErrors(), 2);
}

TEST_F(AssetLoaderTest, PathsThatLeaveTheRootsAreRefused) {
  // Proves the target exists; otherwise the refusals below could pass merely because nothing was
  // found.
  ASSERT_TRUE(FileExists(dir / "content/../secret.json"));
  const std::string absolute = (dir / "secret").string();
  // Covers a leading "..", one hidden behind a valid folder, an absolute path, an embedded zero
  // byte and an empty path. The length 10 is needed because the string would otherwise end at the
  // zero byte and be just "..".
  for (const std::string& path : {std::string("../secret"), std::string("SO_DATA/../../secret"), absolute,
                                  std::string("..\0/secret", 10), std::string()}) {
    SCOPED_TRACE(path);
    LogCapture log;
    EXPECT_FALSE(loader.LoadRecord<DataItem>(path));
    EXPECT_FALSE(loader.LoadText(path));
    // Unlike a missing asset, a refused path is logged.
    EXPECT_EQ(log.CountErrors(), 2);  // one per call
  }
  LogCapture log;
  // Listing ".." would reach the folder that holds secret.json.
  EXPECT_TRUE(loader.LoadAllRecords<DataItem>("..").empty());
  EXPECT_EQ(log.CountErrors(), 1);
}

TEST_F(AssetLoaderTest, AsyncLoadsFinishOnTheWorker) {
  LogCapture log;
  AsyncResult<std::optional<DataItem>> record = loader.LoadRecordAsync<DataItem>("SO_DATA/DataItem/hair/hair_4");
  AsyncResult<std::optional<Image>> image = loader.LoadImageAsync("item_icon/hair/hair_5");
  AsyncResult<std::optional<std::string>> text = loader.LoadTextAsync("texts/intro");
  AsyncResult<std::optional<Image>> missing = loader.LoadImageAsync("item_icon/hair/hair_99");
  AsyncResult<std::optional<DataItem>> broken = loader.LoadRecordAsync<DataItem>("SO_DATA/broken");
  // All five loads are started before this wait, so several can be outstanding at once.
  WaitForBackgroundJobs();

  ASSERT_TRUE(record.IsDone() && image.IsDone() && text.IsDone() && missing.IsDone() && broken.IsDone());
  ASSERT_TRUE(record.Get());
  EXPECT_EQ(record.Get()->price, 40);
  ASSERT_TRUE(image.Get());
  EXPECT_EQ(image.Get()->pixels, Pixel(50).pixels);
  EXPECT_EQ(text.Get(), "Once upon a time");
  EXPECT_FALSE(missing.Get());
  EXPECT_FALSE(broken.Get());
  // The line belongs to the broken record; the missing picture stays silent on the worker too.
  EXPECT_EQ(log.CountErrors(), 1);
}

TEST(AssetLoader, MainIsTheLoaderSetOrElseTheContentFolder) {
  AssetLoader mine({"somewhere"});
  AssetLoader::SetMain(&mine);
  EXPECT_EQ(&AssetLoader::Main(), &mine);
  // Main refers to mine by address, so it has to be reset before mine goes out of scope.
  AssetLoader::SetMain(nullptr);
  const char* folder = std::getenv("GLIMMORA_CONTENT_DIR");
  // A variable that is set but empty counts as unset.
  const std::filesystem::path expected = folder && *folder ? std::filesystem::path(folder) : std::filesystem::current_path() / "content";
  EXPECT_EQ(AssetLoader::Main().Roots(), std::vector<std::filesystem::path>{expected});
}

}  // namespace glimmora::assettest
