/*
 * Saves small one-colour pictures into a temporary pictures folder and reads them back from disk
 * to check names, contents and refusals, then checks how the pictures folder itself is found. Each
 * saved picture has its own red value, so one that replaced another would be noticed. The fixture
 * redirects saving through a process-wide override and takes it off after each test; the
 * environment test depends on that, since an override wins over the environment.
 */
#include "engine/platform/PhotoGallery.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/platform/PicturesFolder.h"
#include "tests/testkit/TempDir.h"

namespace glimmora {
namespace {

namespace fs = std::filesystem;

Image Solid(std::uint8_t red) {
  Image image(3, 2);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      std::uint8_t* p = image.Pixel(x, y);
      p[0] = red, p[3] = 255;
    }
  }
  return image;
}

// A missing file and one that is no PNG both give no value, which equals no expected number, so
// one comparison covers reading, decoding and colour.
std::optional<int> RedOf(const fs::path& file) {
  const auto bytes = ReadFile(file);
  if (!bytes) return std::nullopt;
  const auto image = DecodePng(*bytes);
  if (!image) return std::nullopt;
  return image->Pixel(0, 0)[0];
}

int EntriesIn(const fs::path& folder) {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
  return count;
}

class PhotoGallery : public ::testing::Test {
 protected:
  void SetUp() override { SetPicturesFolderOverride(pictures.Path()); }
  void TearDown() override { SetPicturesFolderOverride({}); }

  // Created before SetUp and removed after TearDown, so the override is not left pointing to a
  // deleted folder.
  testkit::TempDir pictures;
};

TEST_F(PhotoGallery, NumbersTakenNamesAndNeverReplacesAPicture) {
  const fs::path album = pictures / "Glimmora";
  fs::create_directories(album);
  // These bytes are no picture: the name alone must count as taken, and the content is compared
  // afterwards to show that it was left alone.
  const std::vector<std::uint8_t> foreign{'k', 'e', 'e', 'p'};
  ASSERT_TRUE(WriteFileAtomic(album / "Glimmora_3 (1).png", foreign));

  const GallerySaveResult first = SaveImageToGallery(Solid(10), "Glimmora", "Glimmora_3.png");
  const GallerySaveResult second = SaveImageToGallery(Solid(20), "Glimmora", "Glimmora_3.png");
  // The first save gets the plain name. The second finds that and (1) taken and becomes (2). This
  // one gets ".png" added, meets the same names and becomes (3).
  const GallerySaveResult third = SaveImageToGallery(Solid(30), "Glimmora", "Glimmora_3");

  EXPECT_TRUE(first.success && second.success && third.success);
  EXPECT_EQ(first.path, (album / "Glimmora_3.png").string());
  EXPECT_EQ(second.path, (album / "Glimmora_3 (2).png").string());  // (1) belongs to someone else
  EXPECT_EQ(third.path, (album / "Glimmora_3 (3).png").string());
  EXPECT_EQ(RedOf(first.path), 10);
  EXPECT_EQ(RedOf(second.path), 20);
  EXPECT_EQ(RedOf(third.path), 30);
  EXPECT_EQ(ReadFile(album / "Glimmora_3 (1).png"), foreign);
  // The foreign file plus three saves.
  EXPECT_EQ(EntriesIn(album), 4);  // no temporary files left behind
}

TEST_F(PhotoGallery, AsyncSaveReportsThePathWritten) {
  AsyncResult<GallerySaveResult> result = SaveImageToGalleryAsync(Solid(99), "Glimmora", "shot");
  SetPicturesFolderOverride({});  // the folder was taken at the call
  // Also makes sure that the job has finished writing before the fixture deletes the folder.
  WaitForBackgroundJobs();
  ASSERT_TRUE(result.IsDone());
  EXPECT_TRUE(result.Get().success);
  EXPECT_EQ(result.Get().path, (pictures / "Glimmora" / "shot.png").string());
  EXPECT_EQ(RedOf(result.Get().path), 99);
}

TEST_F(PhotoGallery, RefusesUnsafeNamesAndEmptyPictures) {
  using namespace std::string_literals;
  // The s suffix keeps what follows the zero byte. Without it "x\0y.png" would shrink to "x" and
  // the case would not test a zero byte at all.
  const std::pair<std::string, std::string> names[] = {
      {"Glimmora", "a/b.png"}, {"../Elsewhere", "x.png"}, {"Glimmora", "..png"}, {"Glim/mora", "x.png"},
      {"Glimmora", "x\0y.png"s}, {"Glim\0mora"s, "x.png"}, {"", "x.png"}, {"Glimmora", ""}, {".", "x.png"},
  };
  for (const auto& [album, file] : names) {
    // A fresh capture for each pair, so that exactly one error is counted per refusal.
    LogCapture log;
    EXPECT_FALSE(SaveImageToGallery(Solid(1), album, file).success) << album << " / " << file;
    EXPECT_EQ(log.CountErrors(), 1);
  }
  LogCapture log;
  EXPECT_FALSE(SaveImageToGallery(Image(), "Glimmora", "empty.png").success);
  EXPECT_EQ(log.CountErrors(), 1);
  // Album folders would count as entries too, so a refusal must come before the album is created.
  EXPECT_EQ(EntriesIn(pictures.Path()), 0);
}

TEST(PicturesFolder, ReadsTheUserDirsFile) {
  const fs::path home = "/home/ana";
  // Quotes are optional, leading spaces and a trailing carriage return are ignored, escaped quotes
  // are unescaped, and the last assignment wins. A relative path gives no folder, nor does
  // "$HOMEWORK", which must not be read as $HOME followed by "WORK".
  const std::pair<const char*, std::optional<fs::path>> cases[] = {
      {"XDG_PICTURES_DIR=\"$HOME/Pictures\"", home / "Pictures"},
      {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
       "  XDG_PICTURES_DIR=\"$HOME/Mes images\"\n",
       home / "Mes images"},
      {"XDG_PICTURES_DIR=\"${HOME}/Fotos\"", home / "Fotos"},
      {"XDG_PICTURES_DIR=$HOME/Bilder", home / "Bilder"},
      {"XDG_PICTURES_DIR=\"/data/photos\"\r\n", fs::path("/data/photos")},
      {"XDG_PICTURES_DIR=\"$HOME/say \\\"hi\\\"\"", home / "say \"hi\""},
      {"XDG_PICTURES_DIR=\"/old\"\nXDG_PICTURES_DIR=\"/new\"", fs::path("/new")},
      {"XDG_PICTURES_DIR=\"$HOME/\"", std::nullopt},  // the home folder itself: none
      {"XDG_PICTURES_DIR=\"Pictures\"", std::nullopt},
      {"XDG_PICTURES_DIR=\"$HOMEWORK/x\"", std::nullopt},
      {"# XDG_PICTURES_DIR=\"/commented\"", std::nullopt},
      {"XDG_MUSIC_DIR=\"$HOME/Music\"", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(PicturesDirFromUserDirs(text, home), expected) << text;
}

// The real lookup through the environment, and its fallback to ~/Pictures.
TEST(PicturesFolder, FollowsTheEnvironment) {
  testkit::TempDir root;
  const char* savedHome = std::getenv("HOME");
  // Copied because setenv may invalidate the pointer from getenv; later the pointer only tells
  // whether HOME was set.
  const std::string home = savedHome ? savedHome : "";
  setenv("HOME", (root / "home").c_str(), 1);
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(PicturesFolder(), root / "home" / "Pictures");

  fs::create_directories(root / "home" / ".config");
  const std::string_view text = "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  const std::vector<std::uint8_t> bytes(text.begin(), text.end());
  ASSERT_TRUE(WriteFileAtomic(root / "home" / ".config" / "user-dirs.dirs", bytes));
  EXPECT_EQ(PicturesFolder(), root / "home" / "Bilder");

  // This replaces ~/.config as the place to look. The file written there still exists but is no
  // longer read, so the fallback returns.
  setenv("XDG_CONFIG_HOME", (root / "elsewhere").c_str(), 1);  // holds no file
  EXPECT_EQ(PicturesFolder(), root / "home" / "Pictures");
  SetPicturesFolderOverride(root / "out");
  EXPECT_EQ(PicturesFolder(), root / "out");

  SetPicturesFolderOverride({});
  unsetenv("XDG_CONFIG_HOME");
  // HOME belongs to the whole process, so later tests would otherwise look in a deleted folder.
  if (savedHome) setenv("HOME", home.c_str(), 1);
}

}  // namespace
}  // namespace glimmora
