// The crash harness. For each road (CrashRoads.h) and each of --starts starting states it forks
// the loaded game and stops the child at its N-th disk step — a write, an fsync or a rename of
// the file layer, or a write or sync of the store's database — for N = 1, 2, ... until a child
// takes the whole road without reaching step N. After each stop it checks what the next start
// would find: the store opens and passes integrity_check; it holds what the last flush that
// returned left, or what the flush under way would have; the album parses and every entry has
// its preview, or the next start draws it again; no temporary file outlives the start; and the road's own rule (no piece paid
// for twice or without being had, no gallery picture damaged). Then the harness takes the road
// itself, unstopped, to reach the next start.
//
//   crash_harness [--starts K] [--road NAME]... [--lose-a-preview]
// Prints the stop points per road and in total; exits 1 when a check failed. --lose-a-preview
// starts each road from an album that lost a preview (CrashRoads.h: LoseAPreview), so every
// stop also needs the next start to draw it again: a start is run on what each stop left.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/io/DiskFaults.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/SqlitePrefsBackend.h"
#include "game/album/AlbumManager.h"
#include "game/album/DataAlbum.h"
#include "tests/crash/CommitRecorder.h"
#include "tests/crash/CrashRoads.h"

namespace glimmora::crash {
namespace {

namespace fs = std::filesystem;

// How a child ends.
constexpr int kStopped = 70;   // at the chosen step
constexpr int kFinished = 71;  // the road was taken without reaching it
constexpr int kBroken = 72;    // the store did not open

constexpr const char* kStoreName = "prefs.db";

bool IsStoreFile(const fs::path& file) { return file.filename().string().starts_with(kStoreName); }

// `to` becomes a copy of `from`: the store's files copied (SQLite writes them in place), every
// other file hard-linked (the game only ever replaces whole files).
void Mirror(const fs::path& from, const fs::path& to) {
  fs::remove_all(to);
  fs::create_directories(to);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
    const fs::path target = to / fs::relative(entry.path(), from);
    if (entry.is_directory()) {
      fs::create_directories(target);
    } else if (IsStoreFile(entry.path())) {
      fs::copy_file(entry.path(), target);
    } else {
      fs::create_hard_link(entry.path(), target);
    }
  }
}

PrefsMap ValuesOf(const PrefsStore& store) {
  PrefsMap values;
  store.ForEach([&values](const std::string& key, const PrefsValue& value) { values.emplace(key, value); });
  return values;
}

// The start every child of this round begins from: the work folder's files and, as the store's
// database, what the game's in-memory store holds.
void TakeSnapshot(const PrefsMap& values, const fs::path& work, const fs::path& snapshot) {
  fs::remove_all(snapshot);
  fs::create_directories(snapshot);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(work)) {
    if (IsStoreFile(entry.path())) continue;
    const fs::path target = snapshot / fs::relative(entry.path(), work);
    if (entry.is_directory()) {
      fs::create_directories(target);
    } else {
      fs::create_hard_link(entry.path(), target);
    }
  }
  std::string whyNot;
  std::unique_ptr<SqlitePrefsBackend> store = SqlitePrefsBackend::Open(snapshot / kStoreName, whyNot);
  PrefsChanges changes;
  for (const auto& [key, value] : values) changes.keys.emplace_back(key, &value);
  if (!store || !store->Commit(changes)) {
    std::fprintf(stderr, "crash harness: cannot write the start's store (%s)\n", whyNot.c_str());
    std::exit(2);
  }
}

[[noreturn]] void RunChild(CrashGame& game, const CrashRoad& road, long stopAt, const fs::path& work,
                           const fs::path& notes) {
  std::string whyNot;
  std::unique_ptr<SqlitePrefsBackend> sqlite = SqlitePrefsBackend::Open(work / kStoreName, whyNot);
  if (!sqlite) _exit(kBroken);
  PrefsStore store(std::make_unique<CommitRecorder>(std::move(sqlite), notes));
  PrefsStore::SetMain(&store);
  long steps = 0;
  DiskFaults::Install([&steps, stopAt](DiskStep) {
    if (++steps == stopAt) _exit(kStopped);
    return true;
  });
  road.take(game);
  WaitForBackgroundJobs();
  _exit(kFinished);
}

std::string Quick(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  std::string answer = "cannot open";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    answer = "cannot run";
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
      answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return answer;
}

// The live entries of the stored album, or none when it does not parse.
std::optional<std::vector<int>> LiveEntries(const PrefsMap& values) {
  const auto it = values.find(AlbumManager::KEY_SAVE_DATA_ALBUM);
  if (it == values.end()) return std::vector<int>{};
  const std::string* text = std::get_if<std::string>(&it->second);
  if (!text) return std::nullopt;
  JsonResult<DataAlbum> album = FromJson<DataAlbum>(*text);
  if (!album) return std::nullopt;
  std::vector<int> live;
  for (std::size_t i = 0; i < album.Value().dataItemsAlbum.size(); ++i) {
    if (!album.Value().dataItemsAlbum[i].dataItems.empty()) live.push_back(static_cast<int>(i));
  }
  return live;
}

bool HasTemporaryFile(const fs::path& folder) {
  std::error_code error;
  for (fs::recursive_directory_iterator file(folder, error), end; !error && file != end; file.increment(error)) {
    if (file->path().filename().string().find(".tmp.") != std::string::npos) return true;
  }
  return false;
}

// The entries of `entries` whose preview file in `work` is missing or not a readable picture.
std::vector<int> WithoutReadablePreview(const fs::path& work, const std::vector<int>& entries) {
  std::vector<int> without;
  for (const int index : entries) {
    const std::optional<std::vector<std::uint8_t>> png = ReadFile(work / AlbumManager::PreviewFileName(index));
    if (!png || !DecodePng(*png)) without.push_back(index);
  }
  return without;
}

// Whether the next start draws the missing previews of `entries` again: the game started in a
// child on what the stop left (its store and files) and run until its work is done.
bool NextStartDrawsPreviews(const fs::path& work, const std::vector<int>& entries) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    CrashGame next(work, PrefsStore::OpenInFolder(work), 0);
    next.driver().Settle();
    _exit(WithoutReadablePreview(work, entries).empty() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// What the next start would find after a stop; the first problem, or "".
std::string CheckStop(const CrashRoad& road, const PrefsMap& before, const fs::path& work, const fs::path& notes) {
  // The next start removes what the stopped save left half-done, as the game does.
  AlbumManager::RemoveUnfinishedFiles();
  if (HasTemporaryFile(work)) return "a temporary file outlived the start";

  const fs::path file = work / kStoreName;
  const std::string integrity = Quick(file, "PRAGMA integrity_check");
  if (integrity != "ok") return "integrity_check: " + integrity;
  std::string whyNot;
  std::unique_ptr<SqlitePrefsBackend> store = SqlitePrefsBackend::Open(file, whyNot);
  if (!store) return "the store does not open: " + whyNot;
  const PrefsMap after = store->LoadAll();
  store.reset();
  const std::optional<PrefsMap> acked = CommitRecorder::Acked(notes);
  const std::optional<PrefsMap> pending = CommitRecorder::Pending(notes);
  if (!acked) return "the child left no note of its store";
  if (after != *acked && (!pending || after != *pending)) return "the store lost a flush that had returned";

  const std::optional<std::vector<int>> live = LiveEntries(after), liveBefore = LiveEntries(before);
  if (!live) return "the album does not parse";
  if (live->size() > liveBefore.value_or(std::vector<int>{}).size() + 1) return "the album gained two entries";
  const std::vector<int> withoutPreview = WithoutReadablePreview(work, *live);
  if (!withoutPreview.empty() && !NextStartDrawsPreviews(work, withoutPreview)) {
    return "album entry " + std::to_string(withoutPreview.front()) +
           " has no readable preview, and the next start does not draw it again";
  }
  return road.check(StopState{.before = before, .after = after, .work = work});
}

struct RoadCount {
  long stops = 0;
  long failures = 0;
};

RoadCount RunRoad(const CrashRoad& road, int starts, bool losePreview, const fs::path& base) {
  const fs::path work = base / "work", snapshot = base / "snapshot", notes = base / "notes";
  fs::remove_all(base);
  fs::create_directories(work);
  fs::create_directories(notes);
  RoadCount count;
  CrashGame game(work);
  road.prepare(game);
  game.driver().Settle();
  if (losePreview) LoseAPreview(game);
  for (int start = 0; start < starts; ++start) {
    const PrefsMap before = ValuesOf(*game.prefs);
    TakeSnapshot(before, work, snapshot);
    for (long stopAt = 1;; ++stopAt) {
      Mirror(snapshot, work);
      fs::remove_all(notes);
      fs::create_directories(notes);
      WaitForBackgroundJobs();  // nothing in flight goes into the child
      std::fflush(nullptr);
      const pid_t child = fork();
      if (child == 0) RunChild(game, road, stopAt, work, notes);
      int status = 0;
      waitpid(child, &status, 0);
      const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      if (code == kFinished) break;
      if (code != kStopped) {
        std::fprintf(stderr, "%s, start %d, step %ld: the child ended with status %d\n", road.name.c_str(), start,
                     stopAt, status);
        ++count.failures;
        break;
      }
      ++count.stops;
      if (const std::string problem = CheckStop(road, before, work, notes); !problem.empty()) {
        std::fprintf(stderr, "%s, start %d, stopped at step %ld: %s\n", road.name.c_str(), start, stopAt,
                     problem.c_str());
        ++count.failures;
      }
    }
    // On to the next start: the road taken in full, without stops.
    Mirror(snapshot, work);
    road.take(game);
    game.driver().Settle();
  }
  return count;
}

}  // namespace
}  // namespace glimmora::crash

int main(int argc, char** argv) {
  using namespace glimmora::crash;
  int starts = 3;
  bool losePreview = false;
  std::set<std::string> only;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--starts" && i + 1 < argc) {
      starts = std::atoi(argv[++i]);
    } else if (arg == "--road" && i + 1 < argc) {
      only.insert(argv[++i]);
    } else if (arg == "--lose-a-preview") {
      losePreview = true;
    } else {
      std::fprintf(stderr, "usage: crash_harness [--starts K] [--road NAME]... [--lose-a-preview]\n");
      return 2;
    }
  }
  if (starts < 1) {
    std::fprintf(stderr, "crash_harness: --starts needs a number of at least 1\n");
    return 2;
  }
  const std::filesystem::path base =
      std::filesystem::temp_directory_path() / ("glimmora-crash-" + std::to_string(getpid()));
  long stops = 0, failures = 0;
  for (const CrashRoad& road : CrashRoads()) {
    if (!only.empty() && !only.contains(road.name)) continue;
    const RoadCount count = RunRoad(road, starts, losePreview, base);
    std::printf("%-16s %7ld stop points over %d starts, %ld failed\n", road.name.c_str(), count.stops, starts,
                count.failures);
    std::fflush(stdout);
    stops += count.stops;
    failures += count.failures;
  }
  std::filesystem::remove_all(base);
  std::printf("%-16s %7ld stop points, %ld failed\n", "total", stops, failures);
  return failures == 0 && stops > 0 ? 0 : 1;
}
