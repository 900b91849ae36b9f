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
  // logs one error line naming where the old file went. Returns null, with the reason in
  // `whyNot`, when no store can be opened at `file` at all.
  static std::unique_ptr<SqlitePrefsBackend> Open(const std::filesystem::path& file, std::string& whyNot);

  ~SqlitePrefsBackend() override;
  SqlitePrefsBackend(const SqlitePrefsBackend&) = delete;
  SqlitePrefsBackend& operator=(const SqlitePrefsBackend&) = delete;

  PrefsMap LoadAll() override;
  bool Commit(const PrefsChanges& changes) override;

 private:
  SqlitePrefsBackend(std::filesystem::path file, std::unique_ptr<SqlitePrefsConnection> connection);

  std::filesystem::path file;
  std::unique_ptr<SqlitePrefsConnection> connection;
};

}  // namespace glimmora
