// The store never takes the game down: unreadable files are moved aside, unusable folders fall
// back to memory, and a failed flush keeps its changes for the next one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/DiskFaults.h"
#include "engine/io/PrefsStore.h"
#include "engine/io/SaveHealth.h"
#include "tests/engine/io/PrefsSqliteProbe.h"
#include "tests/testkit/TempDir.h"

namespace glimmora {
namespace {

using testing::HasSubstr;
namespace fs = std::filesystem;

void WriteRandomBytes(const fs::path& file, size_t size) {
  std::mt19937 random(7);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The files in `folder` whose names start with `prefix`.
std::vector<std::string> FilesStartingWith(const fs::path& folder, const std::string& prefix) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) == 0) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(PrefsFailureTest, AnUnreadableStoreIsMovedAsideAndAFreshOneStarts) {
  struct Damage {
    const char* name;
    std::function<void(const fs::path& file)> apply;
  };
  const Damage damages[] = {
      {"truncated to half", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
      {"truncated inside the header", [](const fs::path& file) { fs::resize_file(file, 50); }},
      {"random bytes", [](const fs::path& file) { WriteRandomBytes(file, fs::file_size(file)); }},
      {"another table layout",
       [](const fs::path& file) { ASSERT_EQ(testkit::QuerySqlite(file, "DROP TABLE prefs; CREATE TABLE prefs (name)"), ""); }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    testkit::TempDir dir;
    const fs::path file = dir / "prefs.db";
    {
      auto store = PrefsStore::OpenInFolder(dir.Path());
      store->SetString("big", std::string(50000, 'b'));
      for (int i = 0; i < 100; ++i) store->SetInt("key" + std::to_string(i), i);
      ASSERT_TRUE(store->Flush());
    }
    damage.apply(file);
    WriteRandomBytes(dir / "prefs.db-wal", 1000);  // a leftover WAL must go with its file

    LogCapture log;
    auto store = PrefsStore::OpenInFolder(dir.Path());
    // The moved file sorts before its companions; its WAL is kept as it was found.
    const std::vector<std::string> moved = FilesStartingWith(dir.Path(), "prefs.db.corrupt-");
    ASSERT_FALSE(moved.empty());
    EXPECT_EQ(fs::file_size(dir / (moved[0] + "-wal")), 1000u);
    ASSERT_EQ(log.CountErrors(), 1);
    EXPECT_THAT(log.Errors()[0], HasSubstr(file.string() + " was unreadable"));
    EXPECT_THAT(log.Errors()[0], HasSubstr("moved it to " + (dir / moved[0]).string()));

    EXPECT_FALSE(store->HasKey("key1"));
    store->SetInt("fresh", 1);
    EXPECT_TRUE(store->Flush());
    store = PrefsStore::OpenInFolder(dir.Path());
    EXPECT_EQ(store->GetInt("fresh"), 1);
    EXPECT_EQ(log.CountErrors(), 1);
  }
}

TEST(PrefsFailureTest, AMissingDataFolderIsCreated) {
  testkit::TempDir dir;
  LogCapture log;
  auto store = PrefsStore::OpenInFolder(dir / "new" / "data");
  store->SetInt("key", 1);
  EXPECT_TRUE(store->Flush());
  EXPECT_TRUE(fs::exists(dir / "new" / "data" / "prefs.db"));
  EXPECT_EQ(log.CountErrors(), 0);
}

// The folder cannot hold a store: one error line naming it, and a store that keeps its values in
// memory; its flushes say they did not save, and the player is owed one notice.
void ExpectInMemoryFallback(const fs::path& dataDir, const std::string& what) {
  SaveHealth::Reset();
  LogCapture log;
  auto store = PrefsStore::OpenInFolder(dataDir);
  ASSERT_NE(store, nullptr);
  ASSERT_EQ(log.CountErrors(), 1);
  EXPECT_THAT(log.Errors()[0], HasSubstr(what + " " + dataDir.string()));
  EXPECT_THAT(log.Errors()[0], HasSubstr("kept in memory"));
  store->SetString("key", "value");
  EXPECT_EQ(store->GetString("key"), "value");
  EXPECT_FALSE(store->Flush());
  EXPECT_TRUE(SaveHealth::Failing());
  EXPECT_TRUE(SaveHealth::TakeNotices().cannotSave);
  EXPECT_FALSE(SaveHealth::TakeNotices().cannotSave);
}

TEST(PrefsFailureTest, ADataFolderBelowARegularFileFallsBackToMemory) {
  testkit::TempDir dir;
  std::ofstream(dir / "file") << "x";
  ExpectInMemoryFallback(dir / "file" / "data", "cannot create the data folder");
}

TEST(PrefsFailureTest, AReadOnlyDataFolderFallsBackToMemory) {
  testkit::TempDir dir;
  const fs::path folder = dir / "locked";
  fs::create_directory(folder);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  if (std::ofstream(folder / "probe")) GTEST_SKIP() << "this user writes into read-only folders (root)";
  ExpectInMemoryFallback(folder, "cannot open the store");
}

// A store already there in a folder that became read-only: the values are read and shown.
TEST(PrefsFailureTest, AStoreInAReadOnlyFolderIsRead) {
  testkit::TempDir dir;
  {
    auto store = PrefsStore::OpenInFolder(dir.Path());
    store->SetInt("gems", 1500);
    ASSERT_TRUE(store->Flush());
  }
  fs::permissions(dir / "prefs.db", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  fs::permissions(dir.Path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  if (std::ofstream(dir / "probe")) GTEST_SKIP() << "this user writes into read-only folders (root)";
  LogCapture log;
  auto store = PrefsStore::OpenInFolder(dir.Path());
  EXPECT_THAT(log.Errors().at(0), HasSubstr("its values are read"));
  EXPECT_EQ(store->GetInt("gems"), 1500);
  store->SetInt("gems", 1400);
  EXPECT_FALSE(store->Flush());
  fs::permissions(dir.Path(), fs::perms::owner_write, fs::perm_options::add);
  fs::permissions(dir / "prefs.db", fs::perms::owner_write, fs::perm_options::add);
  EXPECT_TRUE(store->Flush());
  EXPECT_EQ(PrefsStore::OpenInFolder(dir.Path())->GetInt("gems"), 1400);
}

// A store whose header forbids writing (its write version, byte 18, above 2; found by fuzzing)
// opens only to read, whatever the disk allows, so each session would keep its changes in memory
// for ever. Its values go into a fresh store and the file is kept aside, as an unreadable one
// is; the progress shows and saves again. While no fresh store can be written (a full disk),
// the file stays where it was, its values are read, and the first flush once the disk takes
// writes again moves them and the changes made meanwhile.
TEST(PrefsFailureTest, AStoreWhoseHeaderForbidsWritingMovesItsValuesIntoAFreshStore) {
  for (const bool diskFull : {false, true}) {
    SCOPED_TRACE(diskFull ? "disk full at start" : "disk fine");
    testkit::TempDir dir;
    const fs::path file = dir / "prefs.db";
    {
      auto store = PrefsStore::OpenInFolder(dir.Path());
      store->SetInt("gems", 1500);
      store->SetString("name", "Mai");
      store->SetFloat("volume", 0.5f);
      ASSERT_TRUE(store->Flush());
    }
    {
      std::fstream header(file, std::ios::in | std::ios::out | std::ios::binary);
      header.seekp(18);
      header.put(static_cast<char>(3));
    }
    SaveHealth::Reset();
    LogCapture log;
    std::unique_ptr<PrefsStore> store;
    {
      ScopedDiskFaults full([diskFull](DiskStep) { return !diskFull; });
      store = PrefsStore::OpenInFolder(dir.Path());
    }
    EXPECT_EQ(store->GetInt("gems"), 1500);
    EXPECT_EQ(store->GetString("name"), "Mai");
    EXPECT_EQ(store->GetFloat("volume"), 0.5f);
    EXPECT_EQ(FilesStartingWith(dir.Path(), "prefs.db.corrupt-").empty(), diskFull);
    EXPECT_EQ(SaveHealth::TakeNotices().cannotSave, diskFull);
    store->SetInt("gems", 1400);
    EXPECT_TRUE(store->Flush());
    EXPECT_FALSE(SaveHealth::Failing());
    EXPECT_TRUE(log.Contains("was marked read-only by its header"));

    auto reopened = PrefsStore::OpenInFolder(dir.Path());
    EXPECT_EQ(reopened->GetInt("gems"), 1400);
    EXPECT_EQ(reopened->GetString("name"), "Mai");
    const std::vector<std::string> aside = FilesStartingWith(dir.Path(), "prefs.db.corrupt-");
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(testkit::QuerySqlite(dir / aside[0], "SELECT value FROM prefs WHERE key = 'gems'"), "1500");
    EXPECT_EQ(testkit::QuerySqlite(file, "PRAGMA integrity_check"), "ok");
  }
}

// A disk that refuses every write (full, or read-only under a user that may write anywhere):
// the stored progress opens, flushes fail and keep their changes, the player is owed one notice,
// and once the disk takes writes again the next flush saves everything.
TEST(PrefsFailureTest, ADiskThatRefusesWritesKeepsTheProgressAndSavesOnceItCan) {
  for (const DiskStep refused : {DiskStep::Write, DiskStep::Sync}) {
    SCOPED_TRACE(refused == DiskStep::Write ? "writes refused" : "syncs refused");
    testkit::TempDir dir;
    {
      auto store = PrefsStore::OpenInFolder(dir.Path());
      store->SetInt("gems", 1500);
      store->SetString("name", "Mai");
      ASSERT_TRUE(store->Flush());
    }
    SaveHealth::Reset();
    LogCapture log;
    std::unique_ptr<PrefsStore> store;
    {
      ScopedDiskFaults full([refused](DiskStep step) { return step != refused; });
      store = PrefsStore::OpenInFolder(dir.Path());
      EXPECT_EQ(store->GetInt("gems"), 1500);
      EXPECT_EQ(store->GetString("name"), "Mai");
      store->SetInt("gems", 1300);
      EXPECT_FALSE(store->Flush());
      store->SetInt("stars", 3);
      EXPECT_FALSE(store->Flush());
      EXPECT_TRUE(SaveHealth::TakeNotices().cannotSave);
      EXPECT_FALSE(SaveHealth::TakeNotices().cannotSave);
      EXPECT_EQ(PrefsStore::OpenInFolder(dir.Path())->GetInt("gems"), 1500);
    }
    EXPECT_TRUE(store->Flush());
    EXPECT_FALSE(SaveHealth::Failing());
    auto reopened = PrefsStore::OpenInFolder(dir.Path());
    EXPECT_EQ(reopened->GetInt("gems"), 1300);
    EXPECT_EQ(reopened->GetInt("stars"), 3);
    EXPECT_EQ(testkit::QuerySqlite(dir / "prefs.db", "PRAGMA integrity_check"), "ok");
  }
}

// A flush that fails half-way (here a trigger refuses one of its rows) writes none of its keys,
// and the next flush writes them all.
TEST(PrefsFailureTest, AFlushThatFailsHalfWayWritesNothingAndIsRetried) {
  testkit::TempDir dir;
  const fs::path file = dir / "prefs.db";
  auto store = PrefsStore::OpenInFolder(dir.Path());
  store->SetInt("old", 1);
  ASSERT_TRUE(store->Flush());
  ASSERT_EQ(testkit::QuerySqlite(file, "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'zz' "
                                       "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"),
            "");

  store->SetInt("a", 1);
  store->DeleteKey("old");
  store->SetInt("zz", 1);
  LogCapture log;
  EXPECT_FALSE(store->Flush());
  ASSERT_EQ(log.CountErrors(), 1);
  EXPECT_THAT(log.Errors()[0], HasSubstr("could not save 3 changed keys to " + file.string()));
  EXPECT_THAT(log.Errors()[0], HasSubstr("refused by the test"));
  EXPECT_EQ(testkit::QuerySqlite(file, "SELECT group_concat(key) FROM prefs"), "old");

  ASSERT_EQ(testkit::QuerySqlite(file, "DROP TRIGGER refuse"), "");
  EXPECT_TRUE(store->Flush());
  EXPECT_EQ(log.CountErrors(), 1);
  EXPECT_EQ(testkit::QuerySqlite(file, "SELECT group_concat(key) FROM (SELECT key FROM prefs ORDER BY key)"), "a,zz");
}

// Another process holding the write lock makes the flush fail at its start; once the lock is
// gone the next flush writes the changes.
TEST(PrefsFailureTest, AFlushBlockedByAnotherWriterIsRetried) {
  testkit::TempDir dir;
  auto store = PrefsStore::OpenInFolder(dir.Path());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "prefs.db").c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  store->SetInt("key", 1);
  LogCapture log;
  EXPECT_FALSE(store->Flush());
  ASSERT_EQ(log.CountErrors(), 1);
  EXPECT_THAT(log.Errors()[0], HasSubstr("database is locked"));

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(store->Flush());
  store = PrefsStore::OpenInFolder(dir.Path());
  EXPECT_EQ(store->GetInt("key"), 1);
  EXPECT_EQ(log.CountErrors(), 1);
}

}  // namespace
}  // namespace glimmora
