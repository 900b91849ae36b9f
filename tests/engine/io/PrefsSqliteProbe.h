#pragma once
// A raw SQLite connection for tests that look at the store file from outside the store.
#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>

namespace glimmora::testkit {

// Runs `sql` (one or more statements) on the database at `file` and returns the first column of
// the first row it produced ("" when none), or "error: ..." when it failed.
inline std::string QuerySqlite(const std::filesystem::path& file, const char* sql) {
  std::optional<std::string> first;
  auto keepFirst = [](void* out, int columns, char** values, char**) {
    auto& kept = *static_cast<std::optional<std::string>*>(out);
    if (!kept && columns > 0) kept = values[0] ? values[0] : "";
    return 0;
  };
  sqlite3* db = nullptr;
  int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  if (code == SQLITE_OK) code = sqlite3_exec(db, sql, keepFirst, &first, nullptr);
  const std::string result = code == SQLITE_OK ? first.value_or("") : std::string("error: ") + sqlite3_errmsg(db);
  sqlite3_close(db);
  return result;
}

}  // namespace glimmora::testkit
