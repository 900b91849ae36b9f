#pragma once
// The preference store's file: one SQLite database in WAL mode, one row per key holding the key,
// its type and its value. A commit writes only the rows it is given, in one transaction, through
// statements prepared once for the backend's life.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/io/PrefsBackend.h"

namespace glimmora {

struct SqlitePrefsConnection;  // the open database and its prepared statements

class SqlitePrefsBackend : public PrefsBackend {
 public:
  // Opens the store at `file`, creating it when missing. A file that cannot be read as a store
  // (not a database, damaged, or holding another table layout) is moved aside to
  // `<file>.corrupt-<unix time>` (with its -wal and -shm) and a fresh store is created; that
  // logs one error line naming where the old file went. A file whose header forbids writing it
  // is moved aside the same way, and its values go into the fresh store. Returns null, with the
  // reason in `whyNot`, when no store can be opened at `file` at all.
  static std::unique_ptr<SqlitePrefsBackend> Open(const std::filesystem::path& file, std::string& whyNot);
  // For a store that cannot be opened for writing (a read-only folder or medium, a full disk):
  // opens it only to read, when it can be read, so the player's progress still shows. Never
  // null; without a readable store it holds nothing. Each commit first tries to open the store
  // for writing again, so saving resumes once the disk allows it.
  static std::unique_ptr<SqlitePrefsBackend> OpenForReading(const std::filesystem::path& file);

  // True when a store file was read (for writing or only for reading).
  bool HasStore() const { return connection != nullptr; }

  ~SqlitePrefsBackend() override;
  SqlitePrefsBackend(const SqlitePrefsBackend&) = delete;
  SqlitePrefsBackend& operator=(const SqlitePrefsBackend&) = delete;

  PrefsMap LoadAll() override;
  bool Commit(const PrefsChanges& changes) override;

 private:
  SqlitePrefsBackend(std::filesystem::path file, std::unique_ptr<SqlitePrefsConnection> connection, bool writable);
  // Opens the store for writing in place of a read-only or missing connection.
  bool Reopen(std::string& whyNot);
  // For a store whose header forbids writing, readable as it is but never writable: its values
  // are read, the file is moved aside as an unreadable one is, and a fresh store holding them
  // takes its place. Null, with the file where it was, when that cannot be done.
  static std::unique_ptr<SqlitePrefsBackend> MoveIntoFreshStore(const std::filesystem::path& file, std::string& whyNot);

  std::filesystem::path file;
  std::unique_ptr<SqlitePrefsConnection> connection;
  bool writable;
};

}  // namespace glimmora
