#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/DiskFaults.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/PrefsStore.h"
#include "engine/io/SaveHealth.h"
#include "engine/platform/PhotoGallery.h"
#include "engine/platform/PicturesFolder.h"
#include "engine/ui/UiImage.h"
#include "game/album/AlbumManager.h"
#include "game/album/PicturePreview.h"
#include "game/core/RxManager.h"
#include "tests/game/album/AlbumTest.h"

namespace glimmora {
namespace {

using albumtest::SolidImage;

using albumtest::kOutfitA;
using albumtest::kOutfitB;
using albumtest::kOutfitC;

class AlbumStore : public albumtest::AlbumTest {
 protected:
  // Where entry `index` keeps its preview: "sample" + index, without extension.
  std::filesystem::path PreviewPath(int index) const { return data / ("sample" + std::to_string(index)); }
  // Where an earlier build kept it.
  std::filesystem::path EarlierPreviewPath(int index) const { return data / ("sample" + std::to_string(index) + ".png"); }
  bool Preview(int index) const { return FileExists(PreviewPath(index)); }
  // The preview file of entry `index` decoded, or an empty picture.
  Image PreviewPicture(int index) const {
    const auto bytes = ReadFile(PreviewPath(index));
    return bytes ? DecodePng(*bytes).value_or(Image{}) : Image{};
  }
  // A picture view, the way the album screens have them.
  UiImage& View(const char* name) { return tree->CreateNode(name).AddComponent<UiImage>(); }
};

TEST_F(AlbumStore, SavedAvatarsComeBackAfterARestartWithTheirPicturesAndTheIndexCounter) {
  std::vector<DataItemAlbum> announced;
  Node& home = tree->CreateNode("home");
  RxManager::SaveAvatar.Subscribe(home, [&](const DataItemAlbum& entry) { announced.push_back(entry); });

  Outfit edited = kOutfitA;
  Album().SaveNewItemAlbum(edited, SolidImage(4, 6, 255, 0, 0), 180);
  edited[1].idItem = 9;  // the avatar is dressed on after saving: the entry keeps its outfit
  // The picture goes to the disk first, from the end of the frame; the record follows it, so a
  // stored entry always has its preview.
  EXPECT_FALSE(prefs->HasKey("KEY_SAVE_DATA_ALBUM"));
  EXPECT_FALSE(Preview(0));
  Settle();
  EXPECT_TRUE(Preview(0));
  EXPECT_EQ(prefs->GetString("KEY_SAVE_DATA_ALBUM"),
            R"({"dataItemsAlbum":[{"dataItems":[{"typeItem":0,"idItem":2,"idColor":-1},)"
            R"({"typeItem":1,"idItem":4,"idColor":2}],"nameItem":"New Avatar","isNew":true,"rotate":180}]})");
  Album().SaveNewItemAlbum(kOutfitB, SolidImage(4, 6, 0, 255, 0), 0);
  EXPECT_EQ(Album().countItemAlbum, 2);
  ASSERT_EQ(announced.size(), 2u);
  EXPECT_EQ(announced[0].dataItems, kOutfitA);
  EXPECT_EQ(announced[0].rotate, 180);
  EXPECT_TRUE(announced[0].isNew);
  Settle();

  Restart();
  const DataAlbum& album = Album().dataAlbum;
  ASSERT_EQ(album.dataItemsAlbum.size(), 2u);
  EXPECT_EQ(album.dataItemsAlbum[0], (DataItemAlbum{kOutfitA, "New Avatar", true, 180}));
  EXPECT_EQ(album.dataItemsAlbum[1], (DataItemAlbum{kOutfitB, "New Avatar", true, 0}));
  EXPECT_EQ(Album().countItemAlbum, 2);
  EXPECT_EQ(PreviewPicture(0).pixels, SolidImage(4, 6, 255, 0, 0).pixels);
  EXPECT_EQ(PreviewPicture(1).pixels, SolidImage(4, 6, 0, 255, 0).pixels);

  Album().SaveNewItemAlbum(kOutfitC, SolidImage(2, 2, 0, 0, 255), 0);
  Settle();
  EXPECT_EQ(Album().countItemAlbum, 3);
  EXPECT_TRUE(Preview(2));
}

TEST_F(AlbumStore, ADeletedEntryKeepsItsPlaceAndPreviewAndTheNextSaveTakesTheNextIndex) {
  for (const Outfit& outfit : {kOutfitA, kOutfitB, kOutfitC})
    Album().SaveNewItemAlbum(outfit, SolidImage(2, 2, 9, 9, 9), 0);
  Settle();
  Album().DeleteItemAlbum(1);
  Settle();
  EXPECT_TRUE(Preview(1));  // the profile popup still offers it

  Restart();
  ASSERT_EQ(Album().countItemAlbum, 3);
  EXPECT_EQ(Album().dataAlbum.dataItemsAlbum[0].dataItems, kOutfitA);
  EXPECT_TRUE(Album().dataAlbum.dataItemsAlbum[1].dataItems.empty());
  EXPECT_EQ(Album().dataAlbum.dataItemsAlbum[2].dataItems, kOutfitC);
  EXPECT_TRUE(Preview(0));
  EXPECT_TRUE(Preview(2));

  Album().SaveNewItemAlbum(kOutfitB, SolidImage(2, 2, 1, 2, 3), 0);
  Settle();
  EXPECT_EQ(Album().countItemAlbum, 4);
  EXPECT_TRUE(Preview(3));
}

TEST_F(AlbumStore, RequestsWithNothingToActOnAreLoggedAndChangeNothing) {
  LogCapture log;
  Album().SaveNewItemAlbum(kOutfitA, SolidImage(2, 2, 9, 9, 9), 0);
  Album().SaveNewItemAlbum({}, SolidImage(2, 2, 9, 9, 9), 0);
  Album().DeleteItemAlbum(1);
  Album().DeleteItemAlbum(-1);
  EXPECT_EQ(Album().countItemAlbum, 1);
  EXPECT_EQ(log.CountErrors(), 3);

  // Saved without a picture: the entry is kept, with no preview.
  Album().SaveNewItemAlbum(kOutfitB, Image{}, 0);
  Settle();
  EXPECT_EQ(Album().countItemAlbum, 2);
  EXPECT_FALSE(Preview(1));
  EXPECT_EQ(log.CountErrors(), 4);
}

TEST_F(AlbumStore, AnUnreadableRecordIsKeptAsideAndNewEntriesLeaveTheOldPicturesAlone) {
  const std::vector<std::uint8_t> oldPicture = EncodePng(SolidImage(3, 3, 7, 7, 7));
  // One picture under today's name, one under an earlier build's.
  ASSERT_TRUE(WriteFileAtomic(PreviewPath(0), oldPicture));
  ASSERT_TRUE(WriteFileAtomic(EarlierPreviewPath(4), oldPicture));
  prefs->SetString("KEY_SAVE_DATA_ALBUM", R"({"dataItemsAlbum":[{"dataItems":"broken)");
  prefs->SetString("KEY_SAVE_DATA_ALBUM_UNREADABLE", "an earlier loss");
  LogCapture log;

  EXPECT_EQ(Album().countItemAlbum, 5);  // past sample4.png
  for (const DataItemAlbum& entry : Album().dataAlbum.dataItemsAlbum) EXPECT_TRUE(entry.dataItems.empty());
  EXPECT_EQ(prefs->GetString("KEY_SAVE_DATA_ALBUM_UNREADABLE_2"), R"({"dataItemsAlbum":[{"dataItems":"broken)");
  EXPECT_EQ(prefs->GetString("KEY_SAVE_DATA_ALBUM_UNREADABLE"), "an earlier loss");
  ASSERT_EQ(log.CountErrors(), 1);
  EXPECT_NE(log.Errors()[0].find("KEY_SAVE_DATA_ALBUM_UNREADABLE_2"), std::string::npos) << log.Errors()[0];

  Album().SaveNewItemAlbum(kOutfitA, SolidImage(2, 2, 9, 9, 9), 0);
  Settle();
  EXPECT_TRUE(Preview(5));
  EXPECT_EQ(ReadFile(PreviewPath(0)), oldPicture);

  Restart();
  EXPECT_EQ(Album().countItemAlbum, 6);
  EXPECT_EQ(Album().dataAlbum.dataItemsAlbum[5].dataItems, kOutfitA);
  EXPECT_TRUE(prefs->HasKey("KEY_SAVE_DATA_ALBUM_UNREADABLE_2"));
}

TEST_F(AlbumStore, AStoreWithoutAnAlbumStartsPastThePicturesAlreadyOnDisk) {
  // The store that knew these pictures was set aside; the fresh one has no album.
  const std::vector<std::uint8_t> oldPicture = EncodePng(SolidImage(3, 3, 7, 7, 7));
  ASSERT_TRUE(WriteFileAtomic(PreviewPath(0), oldPicture));
  ASSERT_TRUE(WriteFileAtomic(EarlierPreviewPath(2), oldPicture));
  ASSERT_FALSE(prefs->HasKey("KEY_SAVE_DATA_ALBUM"));

  EXPECT_EQ(Album().countItemAlbum, 3);
  Album().SaveNewItemAlbum(kOutfitA, SolidImage(2, 2, 9, 9, 9), 0);
  Settle();
  EXPECT_TRUE(Preview(3));
  EXPECT_EQ(ReadFile(PreviewPath(0)), oldPicture);
  Restart();
  EXPECT_EQ(Album().dataAlbum.dataItemsAlbum[3].dataItems, kOutfitA);
}

TEST_F(AlbumStore, PreviewsAreWrittenAndReadOnTheWorkerWhileFramesRun) {
  const Image picture = SolidImage(5, 3, 200, 100, 50);
  UiImage& view = View("item0");
  albumtest::WorkerGate gate;
  Album().SaveNewItemAlbum(kOutfitA, picture, 0);
  Frames(30);  // the worker is held: the frames go on, the file is not there yet
  EXPECT_FALSE(Preview(0));
  gate.Open();
  Settle();
  EXPECT_EQ(PreviewPicture(0).pixels, picture.pixels);

  albumtest::WorkerGate readGate;
  Album().LoadImage(view, 0);
  Frames(30);
  EXPECT_EQ(view.sprite, nullptr);
  readGate.Open();
  Settle();
  ASSERT_NE(view.sprite, nullptr);
  EXPECT_EQ(view.sprite->width, 5);
  EXPECT_EQ(view.sprite->height, 3);
  ASSERT_NE(view.GetNode().GetComponent<PicturePreview>(), nullptr);
  EXPECT_EQ(view.GetNode().GetComponent<PicturePreview>()->Picture()->pixels, picture.pixels);
}

TEST_F(AlbumStore, APreviewAnEarlierBuildWroteWithAnExtensionIsRenamedOnceAndShown) {
  const Image earlier = SolidImage(3, 2, 10, 20, 30);
  const Image current = SolidImage(2, 2, 40, 50, 60);
  ASSERT_TRUE(WriteFileAtomic(EarlierPreviewPath(0), EncodePng(earlier)));
  // Both names for entry 1: the one without extension is today's and wins; the other is kept.
  ASSERT_TRUE(WriteFileAtomic(PreviewPath(1), EncodePng(current)));
  ASSERT_TRUE(WriteFileAtomic(EarlierPreviewPath(1), EncodePng(earlier)));
  UiImage& first = View("item0");
  UiImage& second = View("item1");
  LogCapture log;

  Album().LoadImage(first, 0);
  Album().LoadImage(second, 1);
  Settle();
  ASSERT_NE(first.sprite, nullptr);
  EXPECT_EQ(first.GetNode().GetComponent<PicturePreview>()->Picture()->pixels, earlier.pixels);
  EXPECT_EQ(PreviewPicture(0).pixels, earlier.pixels);
  EXPECT_FALSE(FileExists(EarlierPreviewPath(0)));
  ASSERT_NE(second.sprite, nullptr);
  EXPECT_EQ(second.GetNode().GetComponent<PicturePreview>()->Picture()->pixels, current.pixels);
  EXPECT_TRUE(FileExists(EarlierPreviewPath(1)));
  EXPECT_EQ(log.CountErrors(), 0);

  // Once renamed, the picture is read under its own name after a restart.
  Restart();
  UiImage& again = View("again");
  Album().LoadImage(again, 0);
  Settle();
  ASSERT_NE(again.GetNode().GetComponent<PicturePreview>(), nullptr);
  EXPECT_EQ(again.GetNode().GetComponent<PicturePreview>()->Picture()->pixels, earlier.pixels);
}

// A screen built with the tree asks for its previews from its creation hook, before the
// manager's show hook has run (a build runs every creation hook first): the pictures of entries
// saved in an earlier run still show, and nothing is refused.
TEST_F(AlbumStore, PreviewsAskedForWhileTheTreeIsBuiltAreShown) {
  struct AsksWhenCreated : Component {
    void OnCreate() override { AlbumManager::Instance()->LoadImage(*GetNode().GetComponent<UiImage>(), 0); }
  };
  const Image picture = SolidImage(3, 2, 70, 80, 90);
  ASSERT_TRUE(WriteFileAtomic(PreviewPath(0), EncodePng(picture)));
  LogCapture log;
  Node* view = nullptr;
  {
    Tree::BuildScope building(*tree);
    tree->CreateNode("AlbumManager").AddComponent<AlbumManager>();
    view = &tree->CreateNode("view");
    view->AddComponent<UiImage>();
    view->AddComponent<AsksWhenCreated>();
  }
  Settle();
  ASSERT_NE(view->GetComponent<PicturePreview>(), nullptr);
  EXPECT_EQ(view->GetComponent<PicturePreview>()->Picture()->pixels, picture.pixels);
  EXPECT_EQ(log.CountErrors(), 0);
}

TEST_F(AlbumStore, AViewWithoutAReadablePreviewKeepsItsPicture) {
  const Sprite authored;
  UiImage& missing = View("missing");
  UiImage& damaged = View("damaged");
  UiImage& gone = View("gone");
  for (UiImage* view : {&missing, &damaged, &gone}) view->sprite = &authored;
  const std::string notPng = "not a picture";
  ASSERT_TRUE(WriteFileAtomic(PreviewPath(1),
                              {reinterpret_cast<const std::uint8_t*>(notPng.data()), notPng.size()}));
  Album().SaveNewItemAlbum(kOutfitA, SolidImage(2, 2, 9, 9, 9), 0);
  Settle();
  LogCapture log;

  Album().LoadImage(missing, 7);
  Album().LoadImage(damaged, 1);
  Album().LoadImage(gone, 0);
  gone.GetNode().Destroy();  // the screen closes before the read is done
  Settle();
  EXPECT_EQ(missing.sprite, &authored);
  EXPECT_EQ(damaged.sprite, &authored);
  EXPECT_EQ(log.CountErrors(), 1);  // the damaged file
}

// A disk that refuses the save: the player is told it failed (never "Save complete"), nothing
// half-written is left, and the entry stays; once the disk takes writes again the next save
// stores both entries.
TEST_F(AlbumStore, ASaveThatDoesNotReachTheDiskIsReportedAsFailedAndStoredOnceThereIsRoom) {
  struct Case {
    const char* name;
    DiskStep refused;  // renames are the file layer's only: the preview fails, the record lands
    const char* failure;
    bool recordOnDisk;
  };
  for (const Case& c : {Case{"disk full", DiskStep::Write, "Save failed: the preview", false},
                        Case{"preview not placed", DiskStep::Rename, "Save failed: the preview", true}}) {
    SCOPED_TRACE(c.name);
    testkit::TempDir folder;
    SetDataFolder(folder.Path());
    Restart();
    auto disk = PrefsStore::OpenInFolder(folder.Path());
    PrefsStore::SetMain(disk.get());
    SaveHealth::Reset();
    LogCapture log;
    {
      ScopedDiskFaults full([&c](DiskStep step) { return step != c.refused; });
      Album().SaveNewItemAlbum(kOutfitA, SolidImage(4, 6, 255, 0, 0), 0);
      Settle();
    }
    EXPECT_TRUE(log.Contains(c.failure));
    EXPECT_FALSE(log.Contains("Save complete"));
    EXPECT_TRUE(SaveHealth::TakeNotices().saveFailed);
    EXPECT_EQ(Album().countItemAlbum, 1);
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
      EXPECT_EQ(file.path().filename().string().find(".tmp."), std::string::npos) << file.path();
    }
    EXPECT_EQ(PrefsStore::OpenInFolder(folder.Path())->HasKey(AlbumManager::KEY_SAVE_DATA_ALBUM), c.recordOnDisk);

    Album().SaveNewItemAlbum(kOutfitB, SolidImage(4, 6, 0, 255, 0), 0);
    Settle();
    EXPECT_TRUE(log.Contains("Save complete"));
    EXPECT_FALSE(SaveHealth::TakeNotices().saveFailed);
    const std::string stored = PrefsStore::OpenInFolder(folder.Path())->GetString(AlbumManager::KEY_SAVE_DATA_ALBUM);
    ASSERT_TRUE(FromJson<DataAlbum>(stored));
    EXPECT_EQ(FromJson<DataAlbum>(stored).Value().dataItemsAlbum.size(), 2u);
    EXPECT_TRUE(FileExists(folder / "sample1"));
    PrefsStore::SetMain(prefs.get());
    SetDataFolder(data.Path());
  }
}

// A save killed half-way leaves its temporary file; the next start removes it.
TEST_F(AlbumStore, TemporaryFilesOfAKilledSaveAreRemovedAtTheNextStart) {
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  const std::string stale = "sample3.tmp." + std::to_string(gone) + ".0";
  const std::string ours = "sample4.tmp." + std::to_string(getpid()) + ".7";  // a write under way
  for (const std::string& name : {stale, ours, std::string("notes.tmp.x")}) std::ofstream(data / name) << "x";
  Restart();
  Album();  // the album manager starts
  EXPECT_FALSE(FileExists(data / stale));
  EXPECT_TRUE(FileExists(data / ours));
  EXPECT_TRUE(FileExists(data / "notes.tmp.x"));
}

// A gallery export killed at each of its disk steps in turn: the next start removes what it left
// half-done, and every finished picture (an earlier export's, a completed one) stays as it was.
TEST_F(AlbumStore, WhatAKilledGalleryExportLeavesIsRemovedAtTheNextStartAndFinishedPicturesStay) {
  testkit::TempDir pictures;
  SetPicturesFolderOverride(pictures.Path());
  const std::filesystem::path gallery = pictures / "Glimmora";
  ASSERT_TRUE(SaveImageToGallery(SolidImage(3, 3, 1, 2, 3), "Glimmora", "Glimmora_0.png").success);
  const auto earlier = ReadFile(gallery / "Glimmora_0.png");
  for (long stopAt = 1;; ++stopAt) {
    SCOPED_TRACE("stopped at disk step " + std::to_string(stopAt));
    const pid_t child = fork();
    if (child == 0) {
      long steps = 0;
      DiskFaults::Install([&steps, stopAt](DiskStep) {
        if (++steps == stopAt) _exit(1);
        return true;
      });
      SaveImageToGallery(SolidImage(3, 3, 9, 9, 9), "Glimmora", "Glimmora_1.png");
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    Restart();
    Album();  // the album manager starts
    for (const auto& file : std::filesystem::directory_iterator(gallery)) {
      const std::string name = file.path().filename().string();
      ASSERT_FALSE(name.starts_with(".")) << name << " outlived the start";
      const auto bytes = ReadFile(file.path());
      EXPECT_TRUE(bytes && DecodePng(*bytes)) << name << " is not a whole picture";
    }
    EXPECT_EQ(ReadFile(gallery / "Glimmora_0.png"), earlier);
    if (WEXITSTATUS(status) == 0) break;  // the export finished without reaching the step
    EXPECT_FALSE(FileExists(gallery / "Glimmora_1.png"));
  }
  EXPECT_TRUE(FileExists(gallery / "Glimmora_1.png"));
  SetPicturesFolderOverride({});
}

// Killed between claiming its name (an empty file) and putting its picture there, an export
// leaves the claim beside its partial picture: both go at the next start. An empty file with no
// unfinished save of its name is not the game's to remove.
TEST_F(AlbumStore, TheEmptyNameAKilledExportClaimedGoesWithItsPartialPicture) {
  testkit::TempDir pictures;
  SetPicturesFolderOverride(pictures.Path());
  const std::filesystem::path gallery = pictures / "Glimmora";
  std::filesystem::create_directories(gallery);
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  const std::string partial = ".Glimmora_4.png.tmp." + std::to_string(gone) + ".0";
  ASSERT_TRUE(WriteFileAtomic(gallery / partial, EncodePng(SolidImage(2, 2, 5, 5, 5))));
  for (const char* empty : {"Glimmora_4 (1).png", "Glimmora_5.png", "Glimmora_40.png"}) std::ofstream(gallery / empty);
  ASSERT_TRUE(WriteFileAtomic(gallery / "Glimmora_4.png", EncodePng(SolidImage(2, 2, 1, 1, 1))));
  const auto finished = ReadFile(gallery / "Glimmora_4.png");
  Restart();
  Album();  // the album manager starts
  EXPECT_FALSE(FileExists(gallery / partial));
  EXPECT_FALSE(FileExists(gallery / "Glimmora_4 (1).png"));
  EXPECT_TRUE(FileExists(gallery / "Glimmora_5.png"));
  EXPECT_TRUE(FileExists(gallery / "Glimmora_40.png"));
  EXPECT_EQ(ReadFile(gallery / "Glimmora_4.png"), finished);
  SetPicturesFolderOverride({});
}

}  // namespace
}  // namespace glimmora
