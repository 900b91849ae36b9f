/*
 * Checks how AssetPackages tracks files that are listed but not yet on disk, and how AssetLoader
 * behaves meanwhile. Nothing is downloaded: the fetcher only notes the requested names, and a test
 * plays the page's part by writing a file and calling MarkArrived. The package register is one
 * process-wide object, so the fixture fills it before each test and clears it afterwards.
 */
#include "engine/assets/AssetPackages.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "tests/testkit/TempDir.h"

namespace glimmora {
namespace {

// A content folder whose second picture, its records folder and a font are still on their
// way, as the browser's page streams them.
class AssetPackagesTest : public ::testing::Test {
 protected:
  // Only first.png is written. The package files are just announced, which is what makes them
  // pending and not missing.
  AssetPackagesTest() {
    Write("content/ui/first.png", EncodePng(Pixel()));
    packages.AddPackage("assets", AssetPackages::Delivery::Background,
                        {Path("content/ui/late.png"), Path("content/records/a.json"), Path("content/ui/more/b.png")});
    packages.AddPackage("fonts", AssetPackages::Delivery::OnDemand, {Path("fonts/Late.ttf")});
    packages.SetFetcher([this](const std::string& name) { fetched.push_back(name); });
  }
  // The register outlives the fixture; without clearing, these packages would still be pending in
  // the next test.
  ~AssetPackagesTest() override { packages.Clear(); }

  static Image Pixel() {
    Image image(1, 1);
    image.pixels = {10, 20, 30, 255};
    return image;
  }
  std::string Path(const std::string& relative) const { return (dir / relative).string(); }
  void Write(const std::string& relative, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories((dir / relative).parent_path());
    ASSERT_TRUE(WriteFileAtomic(dir / relative, bytes));
  }

  testkit::TempDir dir;
  AssetPackages& packages = AssetPackages::Main();
  AssetLoader loader{{dir / "content"}};
  // Package names passed to the fetcher, in order of request.
  std::vector<std::string> fetched;
  LogCapture log;
};

TEST_F(AssetPackagesTest, AnAsyncLoadWaitsForItsPackageAndASyncLoadSaysItCameTooEarly) {
  AsyncResult<std::optional<Image>> late = loader.LoadImageAsync("ui/late");
  AsyncResult<std::optional<Image>> there = loader.LoadImageAsync("ui/first");
  AsyncResult<std::optional<Image>> missing = loader.LoadImageAsync("ui/nowhere");
  // Returns although late is still unfinished: a load waiting for its package does not hold up
  // this call.
  WaitForBackgroundJobs();
  EXPECT_FALSE(late.IsDone()) << "waits for the package instead of finding nothing";
  ASSERT_TRUE(there.IsDone() && missing.IsDone());
  EXPECT_TRUE(there.Get().has_value());
  EXPECT_FALSE(missing.Get().has_value());
  EXPECT_EQ(log.CountErrors(), 0);

  // A synchronous load cannot wait, so it returns nothing and logs the reason.
  EXPECT_FALSE(loader.LoadImage("ui/late"));
  EXPECT_TRUE(log.Contains("late.png was read before its package arrived"));
  EXPECT_TRUE(loader.LoadAllTexts("records").empty());
  EXPECT_TRUE(log.Contains("were listed before their package arrived"));
  EXPECT_TRUE(packages.PendingBelow(dir / "content/ui"));
  // The pending files lie in content/ui, content/ui/more and content/records, none directly in
  // content.
  EXPECT_FALSE(packages.PendingBelow(dir / "content")) << "only the folder's own files count";

  EXPECT_TRUE(packages.Downloading());
  // The file must be there before MarkArrived, which releases the waiting load to read it.
  Write("content/ui/late.png", EncodePng(Pixel()));
  // Compared as a difference, because the shared register may have counted arrivals in earlier
  // tests.
  const std::uint64_t before = packages.Arrivals();
  packages.MarkArrived("assets");
  EXPECT_EQ(packages.Arrivals(), before + 1);
  // The fonts package has not arrived either, but an on-demand package nobody requested does not
  // count as downloading.
  EXPECT_FALSE(packages.Downloading());
  EXPECT_EQ(packages.DownloadedShare(), 1);
  // Arrival only lets the load continue; it still has to run in the background.
  WaitForBackgroundJobs();
  ASSERT_TRUE(late.IsDone());
  ASSERT_TRUE(late.Get().has_value());
  EXPECT_EQ(late.Get()->pixels, Pixel().pixels);
}

TEST_F(AssetPackagesTest, OnlyOnDemandPackagesAreFetchedAndEachOnce) {
  packages.Request(Path("content/ui/late.png"));  // on its way already
  packages.Request(Path("fonts/Late.ttf"));
  packages.Request(Path("fonts/./Late.ttf"));
  packages.Request(Path("fonts/Other.ttf"));  // in no package
  // Four requests lead to one fetch: the background file is skipped, the "./" spelling resolves to
  // the same font, and the last file is unknown.
  EXPECT_EQ(fetched, std::vector<std::string>{"fonts"});
  // Asking for a package does not make it present; only MarkArrived ends the pending state.
  EXPECT_TRUE(packages.Pending(Path("fonts/Late.ttf")));
  std::vector<std::string> announced;
  Subscription subscription = packages.arrived.Subscribe([&](const std::string& name) { announced.push_back(name); });
  packages.MarkArrived("fonts");
  packages.MarkArrived("fonts");  // once only
  EXPECT_FALSE(packages.Pending(Path("fonts/Late.ttf")));
  EXPECT_EQ(announced, std::vector<std::string>{"fonts"});
}

TEST_F(AssetPackagesTest, ReadsThePagesListingAndRefusesBrokenOnes) {
  // Removes the fixture's packages, so the share below reflects the listing alone.
  packages.Clear();
  EXPECT_TRUE(packages.AddListing(R"({"packages": [
    {"name": "first", "delivery": "start", "files": [{"path": "/content/a.json"}]},
    {"name": "assets", "delivery": "background", "files": [{"path": "/content/b.json", "offset": 0, "size": 2}]},
    {"name": "cjk", "delivery": "onDemand", "files": [{"path": "/fonts/c.ttc"}]}]})"));
  EXPECT_FALSE(packages.Pending("/content/a.json")) << "the start's packages are there";
  EXPECT_TRUE(packages.Pending("/content/b.json"));
  EXPECT_TRUE(packages.Pending("/fonts/c.ttc"));
  EXPECT_EQ(packages.DownloadedShare(), 0);
  // The three faults are a list where an object belongs, an unknown delivery word, and a file
  // entry without a path.
  for (const char* broken : {"[]", R"({"packages": [{"name": "x", "delivery": "later", "files": []}]})",
                             R"({"packages": [{"name": "x", "delivery": "background", "files": [{}]}]})"}) {
    LogCapture errors;
    EXPECT_FALSE(packages.AddListing(broken)) << broken;
    EXPECT_EQ(errors.CountErrors(), 1) << broken;
  }
}

}  // namespace
}  // namespace glimmora
