#pragma once
// Owning handles for SQLite's connection and statement: closed and finalized when they go.
#include <sqlite3.h>

#include <memory>

namespace glimmora::sqlite {

struct DatabaseCloser {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

}  // namespace glimmora::sqlite
