/*
 * Exercises the file helpers against a real temporary folder: whole-file atomic writes, reads,
 * moves, removal, and the asynchronous forms that run as background jobs. Each test checks both
 * the returned value and the number of error lines captured from the log, since a failure is meant
 * to show in both. Folder listings confirm that writes leave no extra files. Asynchronous results
 * are read only after the background jobs have been waited for.
 */
#include "engine/io/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/Log.h"
#include "tests/testkit/TempDir.h"

namespace glimmora {
namespace {

// Takes exactly the characters of the text, with no terminating zero, so the result can be
// compared with file contents directly.
std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Names only, without descending into subfolders. They are sorted because directory_iterator gives
// entries in no specified order.
std::vector<std::string> FolderListing(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(Files, AtomicWritesReplaceTheFileAndLeaveNothingElseBehind) {
  testkit::TempDir dir;
  LogCapture log;
  const std::filesystem::path file = dir / "album.json";

  ASSERT_TRUE(WriteFileAtomic(file, Bytes("a much longer first version")));
  // The second text is shorter on purpose: writing over the old bytes in place would leave the
  // tail of the first version behind.
  ASSERT_TRUE(WriteFileAtomic(file, Bytes("second")));
  EXPECT_EQ(ReadTextFile(file), "second");
  EXPECT_EQ(ReadFile(file), Bytes("second"));
  EXPECT_EQ(FolderListing(dir.Path()), std::vector<std::string>{"album.json"});

  ASSERT_TRUE(WriteFileAtomic(dir / "empty", {}));
  // Comparing the optional with an empty vector also fails for nullopt, so an empty file is told
  // apart from a failed read.
  EXPECT_EQ(ReadFile(dir / "empty"), std::vector<std::uint8_t>{});  // empty, yet present
  EXPECT_EQ(log.CountErrors(), 0);
}

TEST(Files, FailuresLogOneLineWithPathAndReason) {
  testkit::TempDir dir;
  std::filesystem::create_directory(dir / "folder");
  struct Case {
    const char* what;
    std::function<bool()> call;
    std::string error;
  };
  const std::string missingFolder = (dir / "missing" / "file.bin").string();
  // The lambdas capture by reference and run only in the loop below, so each failure is logged
  // under its own capture. The folder is empty, a case in which std::filesystem::remove would
  // delete it, yet RemoveFile has to refuse; the final listing confirms it is still there.
  const Case cases[] = {
      {"write into a missing folder", [&] { return WriteFileAtomic(missingFolder, Bytes("x")); },
       "cannot write " + missingFolder + ": No such file or directory"},
      {"write over a folder", [&] { return WriteFileAtomic(dir / "folder", Bytes("x")); },
       "cannot write " + (dir / "folder").string() + ": Is a directory"},
      {"read a missing file", [&] { return ReadFile(dir / "nothing").has_value(); },
       "cannot read " + (dir / "nothing").string() + ": No such file or directory"},
      {"read a folder", [&] { return ReadTextFile(dir / "folder").has_value(); },
       "cannot read " + (dir / "folder").string() + ": Is a directory"},
      {"remove a folder", [&] { return RemoveFile(dir / "folder"); }, "cannot remove " + (dir / "folder").string()},
      {"move a missing file", [&] { return MoveFile(dir / "nothing", dir / "else"); },
       "cannot rename " + (dir / "nothing").string() + ": No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    EXPECT_FALSE(c.call());
    // Asserted rather than expected, because the next line indexes the first error.
    ASSERT_EQ(log.CountErrors(), 1);
    // Only the beginning is compared, so a case may leave the end of its message open, as the
    // folder removal does with its reason.
    EXPECT_EQ(log.Errors()[0].substr(0, c.error.size()), c.error);
  }
  // Failed writes leave no temporary file behind.
  EXPECT_EQ(FolderListing(dir.Path()), std::vector<std::string>{"folder"});
}

TEST(Files, ExistsMoveAndRemove) {
  testkit::TempDir dir;
  LogCapture log;
  ASSERT_TRUE(WriteFileAtomic(dir / "photo", Bytes("png")));
  ASSERT_TRUE(MoveFile(dir / "photo", dir / "photo.png"));
  EXPECT_EQ(ReadFile(dir / "photo.png"), Bytes("png"));
  EXPECT_FALSE(FileExists(dir / "photo"));
  std::filesystem::create_directory(dir / "folder");

  EXPECT_TRUE(FileExists(dir / "photo.png"));
  // A folder does not count as an existing file.
  EXPECT_FALSE(FileExists(dir / "folder"));
  EXPECT_FALSE(FileExists(dir / "nothing"));

  EXPECT_TRUE(RemoveFile(dir / "photo.png"));
  EXPECT_FALSE(FileExists(dir / "photo.png"));
  EXPECT_TRUE(RemoveFile(dir / "photo.png"));  // already gone is not a failure
  EXPECT_EQ(log.CountErrors(), 0);
}

TEST(Files, AsyncWritesLandInOrderAndAsyncReadsSeeThem) {
  testkit::TempDir dir;
  LogCapture log;
  const std::filesystem::path file = dir / "save.bin";

  AsyncResult<bool> first = WriteFileAsync(file, Bytes("first"));
  AsyncResult<bool> second = WriteFileAsync(file, Bytes("second"));
  // Queued after both writes, so it must see "second"; "first" or nullopt would mean that jobs on
  // the same file had overtaken one another.
  AsyncResult<std::optional<std::vector<std::uint8_t>>> read = ReadFileAsync(file);
  AsyncResult<bool> failed = WriteFileAsync(dir / "missing" / "x", Bytes("x"));
  AsyncResult<std::optional<std::vector<std::uint8_t>>> missing = ReadFileAsync(dir / "nothing");
  WaitForBackgroundJobs();

  ASSERT_TRUE(first.IsDone() && second.IsDone() && read.IsDone() && failed.IsDone() && missing.IsDone());
  EXPECT_TRUE(first.Get());
  EXPECT_TRUE(second.Get());
  EXPECT_EQ(read.Get(), Bytes("second"));
  EXPECT_FALSE(failed.Get());
  EXPECT_FALSE(missing.Get());
  // One line for the failed write and one for the failed read; the three successful calls log
  // nothing.
  EXPECT_EQ(log.CountErrors(), 2);
}

}  // namespace
}  // namespace glimmora
