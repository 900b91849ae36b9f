#include "engine/io/SqlitePrefsBackend.h"

#include <sqlite3.h>

#include <ctime>
#include <fstream>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/SqliteFaultVfs.h"
#include "engine/io/SqliteHandles.h"

namespace glimmora {

namespace {

using sqlite::Database;
using sqlite::Statement;

}  // namespace

struct SqlitePrefsConnection {
  // Declared first, so it is closed after the statements are finalized.
  Database db;
  Statement begin, commit, rollback, upsert, remove, removeAll;
};

namespace {

// The type column's values.
enum StoredType { kStoredInt = 0, kStoredFloat = 1, kStoredString = 2 };

// `value` has no declared type, so SQLite keeps each value as it was bound (integer, real, text).
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL)";

// WAL with synchronous=FULL: once Flush returns, its changes survive a crash, a kill or a power
// cut, and the file is never corrupted. FULL costs one fsync of the WAL per flush: measured with
// bench/bench_prefs.cpp at 0.2-0.3 ms per one-key flush (NORMAL: ~0.04 ms), inside our 1 ms budget,
// so the stronger setting is kept. Should a device's fsync prove too slow, NORMAL is the fallback
// (durable across crashes; a power cut may lose the last flushes). SQLite's automatic checkpoint
// keeps the WAL bounded (4 MB): it runs every 1000 WAL pages, ~1250 one-key flushes, and takes
// 2-7 ms, a few microseconds per flush when spread over them.
// In the browser the file lives in memory until the page copies it into IndexedDB after the
// flush (PersistDataFolder), whole: a rollback journal keeps that copy to the one file, and an
// fsync there buys nothing.
#if defined(__EMSCRIPTEN__)
constexpr const char* kPragmas[] = {"PRAGMA journal_mode=DELETE", "PRAGMA synchronous=NORMAL"};
#else
constexpr const char* kPragmas[] = {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL"};
#endif

// Nothing else writes the store while the game runs; the wait only covers another process
// holding the file for a moment (a second copy of the game, a backup).
constexpr int kBusyTimeoutMs = 200;

// Why an attempt to open failed. `unreadable`: the file is there but cannot be read as a store,
// so moving it aside and starting over helps.
struct OpenFailure {
  bool unreadable = false;
  std::string reason;
};

// Fills `failure` from the connection's last error; returns null for the caller to pass on.
std::nullptr_t Fail(sqlite3* db, int code, OpenFailure& failure) {
  const int primary = code & 0xff;
  // A plain error while the file is opened and checked is a header SQLite cannot work with
  // ("unsupported file format"): as unusable as a damaged file, and kept in memory the store
  // would lose every later session.
  failure.unreadable = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
  failure.reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  return nullptr;
}

Statement Prepare(sqlite3* db, const char* sql, int& code) {
  sqlite3_stmt* statement = nullptr;
  code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  return Statement(statement);
}

// Runs a statement that returns no rows and makes it ready for its next use.
int Run(sqlite3_stmt* statement) {
  const int code = sqlite3_step(statement);
  sqlite3_reset(statement);
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

std::string ColumnString(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  const int bytes = sqlite3_column_bytes(statement, column);
  return text ? std::string(text, static_cast<size_t>(bytes)) : std::string();
}

// PRAGMA quick_check answers one row "ok", or rows describing the damage.
bool QuickCheck(sqlite3* db, OpenFailure& failure) {
  int code = SQLITE_OK;
  Statement check = Prepare(db, "PRAGMA quick_check", code);
  if (code == SQLITE_OK) code = sqlite3_step(check.get());
  if (code != SQLITE_ROW) {
    Fail(db, code, failure);
    return false;
  }
  const std::string verdict = ColumnString(check.get(), 0);
  if (verdict != "ok") failure = {true, "damaged: " + verdict};
  return verdict == "ok";
}

// One attempt at opening `file` as a store: WAL mode, a structural check, the table, and the
// statements every flush uses.
std::unique_ptr<SqlitePrefsConnection> OpenConnection(const std::filesystem::path& file, OpenFailure& failure) {
  auto connection = std::make_unique<SqlitePrefsConnection>();
  sqlite3* db = nullptr;
  int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  connection->db.reset(db);  // closed even when the open failed
  if (code != SQLITE_OK) return Fail(db, code, failure);
  // Until the file has passed the check, closing must not checkpoint: an unreadable store is
  // moved aside with its WAL as it was found.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  for (const char* pragma : kPragmas) {
    code = sqlite3_exec(db, pragma, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return Fail(db, code, failure);
  }
  if (!QuickCheck(db, failure)) return nullptr;
  if (sqlite3_db_readonly(db, "main") == 1) {
    failure = {false, "the file is read-only"};
    return nullptr;
  }

  code = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
  const std::pair<Statement*, const char*> statements[] = {
      {&connection->begin, "BEGIN IMMEDIATE"},
      {&connection->commit, "COMMIT"},
      {&connection->rollback, "ROLLBACK"},
      {&connection->upsert,
       "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
       "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"},
      {&connection->remove, "DELETE FROM prefs WHERE key = ?1"},
      {&connection->removeAll, "DELETE FROM prefs"},
  };
  for (const auto& [statement, sql] : statements) {
    if (code != SQLITE_OK) break;
    *statement = Prepare(db, sql, code);
  }
  if (code == SQLITE_ERROR) {
    // The file is a database, but its `prefs` is not a table of ours.
    failure = {true, std::string("not a preference store: ") + sqlite3_errmsg(db)};
    return nullptr;
  }
  if (code != SQLITE_OK) return Fail(db, code, failure);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return connection;
}

constexpr const char* kCompanions[] = {"-wal", "-shm"};

std::filesystem::path Companion(const std::filesystem::path& file, const char* suffix) {
  std::filesystem::path companion = file;
  companion += suffix;
  return companion;
}

// Renames `from` and its -wal and -shm companions (those there are) to `to`, keeping their
// suffixes.
bool RenameWithCompanions(const std::filesystem::path& from, const std::filesystem::path& to, std::string& whyNot) {
  std::error_code error;
  std::filesystem::rename(from, to, error);
  for (const char* suffix : kCompanions) {
    if (error) break;
    std::filesystem::rename(Companion(from, suffix), Companion(to, suffix), error);
    if (error == std::errc::no_such_file_or_directory) error.clear();
  }
  if (error) whyNot = error.message();
  return !error;
}

// Renames `file` and its companions to `<file>.corrupt-<unix time>`, so that a fresh store can
// take the name. A -wal left behind would be replayed into the fresh store, so failing to move
// one fails the whole move.
bool MoveAside(const std::filesystem::path& file, std::filesystem::path& movedTo, std::string& whyNot) {
  movedTo = file;
  movedTo += ".corrupt-" + std::to_string(std::time(nullptr));
  return RenameWithCompanions(file, movedTo, whyNot);
}

// Whether the file's SQLite header forbids writing it: its write version (byte 18) is one a
// later SQLite would write, while its read version (byte 19) is still one this SQLite reads. Such
// a store opens only to read, whatever the disk allows.
bool HeaderForbidsWriting(const std::filesystem::path& file) {
  constexpr std::string_view kMagic{"SQLite format 3\0", 16};
  char header[20] = {};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(header, sizeof header)) return false;
  const auto writeVersion = static_cast<unsigned char>(header[18]), readVersion = static_cast<unsigned char>(header[19]);
  return std::string_view(header, kMagic.size()) == kMagic && writeVersion > 2 && readVersion <= 2;
}

int BindValue(sqlite3_stmt* upsert, const PrefsValue& value) {
  if (const int* number = std::get_if<int>(&value)) {
    sqlite3_bind_int(upsert, 2, kStoredInt);
    return sqlite3_bind_int(upsert, 3, *number);
  }
  if (const float* number = std::get_if<float>(&value)) {
    sqlite3_bind_int(upsert, 2, kStoredFloat);
    return sqlite3_bind_double(upsert, 3, *number);
  }
  const std::string& text = std::get<std::string>(value);
  sqlite3_bind_int(upsert, 2, kStoredString);
  // SQLITE_STATIC: the value outlives the step that reads it, so SQLite need not copy it.
  return sqlite3_bind_text64(upsert, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int BindKey(sqlite3_stmt* statement, std::string_view key) {
  return sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// The store opened only to read, or none when there is no readable store with our table.
std::unique_ptr<SqlitePrefsConnection> OpenReadOnlyConnection(const std::filesystem::path& file) {
  auto connection = std::make_unique<SqlitePrefsConnection>();
  sqlite3* db = nullptr;
  const int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  connection->db.reset(db);
  OpenFailure ignored;
  if (code != SQLITE_OK || !QuickCheck(db, ignored)) return nullptr;
  if (sqlite3_table_column_metadata(db, "main", "prefs", "value", nullptr, nullptr, nullptr, nullptr, nullptr) !=
      SQLITE_OK) {
    return nullptr;
  }
  return connection;
}

}  // namespace

std::unique_ptr<SqlitePrefsBackend> SqlitePrefsBackend::Open(const std::filesystem::path& file, std::string& whyNot) {
  InstallSqliteFaultVfs();
  OpenFailure failure;
  std::unique_ptr<SqlitePrefsConnection> connection = OpenConnection(file, failure);
  if (!connection && failure.unreadable) {
    const std::string damage = failure.reason;
    std::filesystem::path movedTo;
    std::string moveError;
    if (!MoveAside(file, movedTo, moveError)) {
      whyNot = "it is unreadable (" + damage + ") and could not be moved aside (" + moveError + ")";
      return nullptr;
    }
    connection = OpenConnection(file, failure);
    if (!connection) {
      whyNot = "it was unreadable (" + damage + ") and was moved to " + movedTo.string() +
               ", but no fresh store could be created (" + failure.reason + ")";
      return nullptr;
    }
    Log::Error("prefs: the store " + file.string() + " was unreadable (" + damage + "); moved it to " +
               movedTo.string() + " and started a fresh store");
  }
  if (!connection && HeaderForbidsWriting(file)) return MoveIntoFreshStore(file, whyNot);
  if (!connection) {
    whyNot = failure.reason;
    return nullptr;
  }
  return std::unique_ptr<SqlitePrefsBackend>(new SqlitePrefsBackend(file, std::move(connection), true));
}

std::unique_ptr<SqlitePrefsBackend> SqlitePrefsBackend::MoveIntoFreshStore(const std::filesystem::path& file,
                                                                         std::string& whyNot) {
  std::unique_ptr<SqlitePrefsConnection> reading = OpenReadOnlyConnection(file);
  if (!reading) {
    whyNot = "its header forbids writing and it cannot be read";
    return nullptr;
  }
  const PrefsMap values = SqlitePrefsBackend(file, std::move(reading), false).LoadAll();
  std::filesystem::path movedTo;
  std::string moveError;
  if (!MoveAside(file, movedTo, moveError)) {
    whyNot = "its header forbids writing and it could not be moved aside (" + moveError + ")";
    return nullptr;
  }
  OpenFailure failure;
  std::unique_ptr<SqlitePrefsConnection> fresh = OpenConnection(file, failure);
  PrefsChanges changes;
  for (const auto& [key, value] : values) changes.keys.emplace_back(key, &value);
  auto store = fresh ? std::unique_ptr<SqlitePrefsBackend>(new SqlitePrefsBackend(file, std::move(fresh), true)) : nullptr;
  if (store && store->Commit(changes)) {
    Log::Error("prefs: the store " + file.string() + " was marked read-only by its header; moved it to " +
               movedTo.string() + " and wrote its " + std::to_string(values.size()) + " values into a fresh store");
    return store;
  }
  // The fresh store could not take the values (a full disk): the old file goes back, to be read.
  store.reset();
  for (const std::filesystem::path& made : {file, Companion(file, kCompanions[0]), Companion(file, kCompanions[1])}) {
    std::error_code ignored;
    std::filesystem::remove(made, ignored);
  }
  std::string putBackError;
  RenameWithCompanions(movedTo, file, putBackError);
  whyNot = "its header forbids writing and no fresh store could be written (" +
           (failure.reason.empty() ? std::string("the values did not reach the disk") : failure.reason) + ")" +
           (putBackError.empty() ? "" : "; it stays at " + movedTo.string() + " (" + putBackError + ")");
  return nullptr;
}

std::unique_ptr<SqlitePrefsBackend> SqlitePrefsBackend::OpenForReading(const std::filesystem::path& file) {
  InstallSqliteFaultVfs();
  return std::unique_ptr<SqlitePrefsBackend>(new SqlitePrefsBackend(file, OpenReadOnlyConnection(file), false));
}

SqlitePrefsBackend::SqlitePrefsBackend(std::filesystem::path file, std::unique_ptr<SqlitePrefsConnection> connection,
                                       bool writable)
    : file(std::move(file)), connection(std::move(connection)), writable(writable) {}

bool SqlitePrefsBackend::Reopen(std::string& whyNot) {
  if (!EnsureFolder(file.parent_path(), &whyNot)) return false;
  OpenFailure failure;
  std::unique_ptr<SqlitePrefsConnection> reopened = OpenConnection(file, failure);
  if (!reopened && HeaderForbidsWriting(file)) {
    // The changes still to commit go into the fresh store after the values it took over.
    std::unique_ptr<SqlitePrefsBackend> fresh = MoveIntoFreshStore(file, whyNot);
    if (!fresh) return false;
    reopened = std::move(fresh->connection);
  }
  if (!reopened) {
    whyNot = failure.reason;
    return false;
  }
  connection = std::move(reopened);
  writable = true;
  Log::Info("prefs: the store " + file.string() + " can be written again");
  return true;
}

SqlitePrefsBackend::~SqlitePrefsBackend() = default;

PrefsMap SqlitePrefsBackend::LoadAll() {
  if (!connection) return {};
  sqlite3* db = connection->db.get();
  PrefsMap values;
  int code = SQLITE_OK;
  Statement select = Prepare(db, "SELECT key, type, value FROM prefs", code);
  if (code == SQLITE_OK) {
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
      std::string key = ColumnString(select.get(), 0);
      switch (sqlite3_column_int(select.get(), 1)) {
        case kStoredInt:
          values.emplace(std::move(key), sqlite3_column_int(select.get(), 2));
          break;
        case kStoredFloat:
          values.emplace(std::move(key), static_cast<float>(sqlite3_column_double(select.get(), 2)));
          break;
        case kStoredString:
          values.emplace(std::move(key), ColumnString(select.get(), 2));
          break;
        default:
          break;  // a type this version does not know is left out
      }
    }
  }
  if (code != SQLITE_DONE) {
    Log::Error("prefs: reading " + file.string() + " stopped early (" + sqlite3_errmsg(db) + "); " +
               std::to_string(values.size()) + " keys were loaded");
  }
  return values;
}

bool SqlitePrefsBackend::Commit(const PrefsChanges& changes) {
  std::string whyNot;
  if (!writable && !Reopen(whyNot)) {
    Log::Error("prefs: cannot save to " + file.string() + " (" + whyNot +
               "); the changes stay pending and the next flush retries them");
    return false;
  }
  SqlitePrefsConnection& c = *connection;
  int code = Run(c.begin.get());
  if (code == SQLITE_OK && changes.clearAll) code = Run(c.removeAll.get());
  for (const auto& [key, value] : changes.keys) {
    if (code != SQLITE_OK) break;
    sqlite3_stmt* statement = value ? c.upsert.get() : c.remove.get();
    code = BindKey(statement, key);
    if (code == SQLITE_OK && value) code = BindValue(statement, *value);
    if (code == SQLITE_OK) code = Run(statement);
  }
  if (code == SQLITE_OK) code = Run(c.commit.get());
  if (code == SQLITE_OK) {
    PersistDataFolder();
    return true;
  }

  const std::string reason = sqlite3_errmsg(c.db.get());
  // Some errors end the transaction themselves; otherwise undo what this commit wrote.
  if (!sqlite3_get_autocommit(c.db.get())) Run(c.rollback.get());
  const size_t count = changes.keys.size();
  Log::Error("prefs: could not save " + std::to_string(count) + (count == 1 ? " changed key" : " changed keys") +
             (changes.clearAll ? " after deleting all keys" : "") + " to " + file.string() + " (" + reason +
             "); they stay pending and the next flush retries them");
  return false;
}

}  // namespace glimmora
