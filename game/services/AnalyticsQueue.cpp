/*
 * Keeps events as rows of one SQLite table, worked through statements prepared once when the queue
 * opens. Adding an event only appends to a list under a mutex and makes sure one write job is
 * queued; writing, reading and removing then run as background jobs that share the connection.
 * Each job holds a shared pointer to the state, so the connection outlives whatever still uses it.
 * The row id is the order of the queue: reads take the lowest ids, trimming keeps the highest, and
 * removal deletes up to a given id.
 */
#include "game/services/AnalyticsQueue.h"

#include <sqlite3.h>

#include <mutex>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/SqliteHandles.h"

namespace glimmora {
namespace {

using sqlite::Database;
using sqlite::Statement;

// AUTOINCREMENT never hands out an id twice, even after rows are deleted, so removing up to a
// batch's last id cannot reach an event added after that batch was read.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY AUTOINCREMENT, service TEXT NOT NULL, "
    "name TEXT NOT NULL, params TEXT NOT NULL)";
// WAL with synchronous=NORMAL: a committed batch survives the game being killed or crashing; a
// power cut may lose the last batches, which for statistics is not worth an fsync each.
constexpr const char* kPragmas[] = {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"};

std::string ColumnString(sqlite3_stmt* statement, int column) {
  // The text is fetched before the byte count, so the count is that of the UTF-8 form. A NULL
  // column gives a null pointer and becomes an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

int BindText(sqlite3_stmt* statement, int index, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite copy the text at once. WritePending binds the temporary from
  // JsonText, which is gone before the insert is stepped.
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Runs a statement that returns no rows and makes it ready for its next use.
int Run(sqlite3_stmt* statement) {
  // The step's own code is kept, because the reset and the clearing must happen after a failure
  // too. SQLITE_DONE is turned into SQLITE_OK so that callers can chain statements on one code.
  const int code = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

}  // namespace

struct AnalyticsQueueState {
  // Declared first, so it is closed after the statements are finalized.
  Database db;
  Statement begin, commit, rollback, insert, trim, selectOldest, removeUpTo;
  std::filesystem::path file;
  std::size_t limit = AnalyticsQueue::kDefaultLimit;

  std::mutex mutex;  // guards the two fields below, shared by the main thread and the worker
  std::vector<AnalyticsEvent> pending;
  bool writeQueued = false;

  // Worker: writes the pending events in one transaction, then drops the oldest past the limit.
  void WritePending() {
    std::vector<AnalyticsEvent> events;
    {
      // Only the swap is done under the lock, so Add never waits for the disk. Clearing the flag
      // in the same locked section loses no event: one added earlier is in the swapped list, one
      // added later queues a new job.
      std::lock_guard lock(mutex);
      events.swap(pending);
      writeQueued = false;
    }
    if (events.empty()) return;
    // From here the first failing code skips the remaining work and leads to the rollback, so a
    // batch is stored whole or not at all.
    int code = Run(begin.get());
    for (const AnalyticsEvent& event : events) {
      if (code != SQLITE_OK) break;
      BindText(insert.get(), 1, AnalyticsServiceName(event.service));
      BindText(insert.get(), 2, event.name);
      BindText(insert.get(), 3, JsonText(event.params));
      code = Run(insert.get());
    }
    if (code == SQLITE_OK) {
      // The limit is bound as the OFFSET over ids sorted newest first. With a limit of 10000 and
      // 10003 rows, the newest 10000 are skipped and the 3 oldest deleted; with fewer rows nothing
      // matches.
      sqlite3_bind_int64(trim.get(), 1, static_cast<sqlite3_int64>(limit));
      code = Run(trim.get());
    }
    const int dropped = code == SQLITE_OK ? sqlite3_changes(db.get()) : 0;
    if (code == SQLITE_OK) code = Run(commit.get());
    if (code != SQLITE_OK) {
      // Logged before the rollback, since the connection's error message describes its latest call
      // and ROLLBACK would replace it.
      Log::Error("analytics: " + std::to_string(events.size()) + " events could not be queued in " + file.string() +
                 " (" + sqlite3_errmsg(db.get()) + ")");
      Run(rollback.get());
    } else if (dropped > 0) {
      Log::Info("analytics: the queue is full; dropped its " + std::to_string(dropped) + " oldest events");
    }
  }

  // Worker: the oldest `count` rows (a negative count: all), as JSON objects with their row ids.
  template <class Visit>
  void ForOldest(std::int64_t count, Visit visit) {
    sqlite3_stmt* select = selectOldest.get();
    sqlite3_bind_int64(select, 1, count);
    int code = SQLITE_OK;
    while ((code = sqlite3_step(select)) == SQLITE_ROW) {
      visit(sqlite3_column_int64(select, 0),
            AnalyticsEventJson(ColumnString(select, 1), ColumnString(select, 2), ColumnString(select, 3)));
    }
    if (code != SQLITE_DONE) Log::Error(std::string("analytics: reading the queue failed (") + sqlite3_errmsg(db.get()) + ")");
    // Ends the read that the select holds open, also after an error, and lets the next call bind a
    // new count.
    sqlite3_reset(select);
  }
};

namespace {

AnalyticsQueue* installed = nullptr;

// One attempt at opening the queue; null with the SQLite result code in `code` on failure.
std::shared_ptr<AnalyticsQueueState> OpenState(const std::filesystem::path& file, int& code, std::string& reason) {
  auto state = std::make_shared<AnalyticsQueueState>();
  state->file = file;
  sqlite3* db = nullptr;
  code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Stored before the code is looked at: SQLite can hand back a handle even when opening fails,
  // and that handle must still be closed.
  state->db.reset(db);
  for (const char* pragma : kPragmas) {
    if (code == SQLITE_OK) code = sqlite3_exec(db, pragma, nullptr, nullptr, nullptr);
  }
  if (code == SQLITE_OK) code = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
  const std::pair<Statement*, const char*> statements[] = {
      {&state->begin, "BEGIN IMMEDIATE"},
      {&state->commit, "COMMIT"},
      {&state->rollback, "ROLLBACK"},
      {&state->insert, "INSERT INTO events (service, name, params) VALUES (?1, ?2, ?3)"},
      {&state->trim, "DELETE FROM events WHERE id IN (SELECT id FROM events ORDER BY id DESC LIMIT -1 OFFSET ?1)"},
      {&state->selectOldest, "SELECT id, service, name, params FROM events ORDER BY id LIMIT ?1"},
      {&state->removeUpTo, "DELETE FROM events WHERE id <= ?1"},
  };
  // Prepared only after the table has been created, because SQLite checks table and column names
  // while preparing.
  for (const auto& [statement, sql] : statements) {
    if (code != SQLITE_OK) break;
    sqlite3_stmt* prepared = nullptr;
    code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
    statement->reset(prepared);
  }
  if (code == SQLITE_OK) return state;
  // Copied into a string now, as returning null destroys the state and closes the connection that
  // owns the message. The handle itself is null when SQLite could not allocate one.
  reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  return nullptr;
}

}  // namespace

std::unique_ptr<AnalyticsQueue> AnalyticsQueue::Open(const std::filesystem::path& file, std::size_t limit) {
  int code = SQLITE_OK;
  std::string reason;
  std::shared_ptr<AnalyticsQueueState> state = OpenState(file, code, reason);
  // The low byte is the primary result code; extended codes put detail above it. For example 779 &
  // 0xff is 11, SQLITE_CORRUPT.
  const int primary = code & 0xff;
  if (!state && (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)) {
    Log::Error("analytics: the queue " + file.string() + " was unreadable (" + reason + "); started a fresh one");
    // The -wal and -shm files belong to the removed database and must not be left beside a new
    // one. Other failures, such as a missing permission, leave the files alone.
    for (const char* suffix : {"", "-wal", "-shm"}) RemoveFile(file.string() + suffix);
    state = OpenState(file, code, reason);
  }
  if (!state) {
    Log::Error("analytics: cannot open the queue " + file.string() + " (" + reason + "); events are not kept");
    return nullptr;
  }
  state->limit = limit;
  return std::unique_ptr<AnalyticsQueue>(new AnalyticsQueue(std::move(state)));
}

AnalyticsQueue::AnalyticsQueue(std::shared_ptr<AnalyticsQueueState> s) : state(std::move(s)) {}

AnalyticsQueue::~AnalyticsQueue() {
  if (installed == this) installed = nullptr;
  WaitForBackgroundJobs();
}

void AnalyticsQueue::Add(AnalyticsEvent event) {
  bool queueWrite = false;
  {
    std::lock_guard lock(state->mutex);
    state->pending.push_back(std::move(event));
    // Only the first event since the last write queues a job. Three events added before the worker
    // gets there make one job and one transaction.
    queueWrite = !state->writeQueued;
    state->writeQueued = true;
  }
  if (queueWrite) {
    detail::EnqueueBackgroundJob([s = state] {
      s->WritePending();
      return true;  // done in one step
    });
  }
}

AsyncResult<AnalyticsBatch> AnalyticsQueue::ReadBatch(std::size_t count) {
  return RunAsync([s = state, count] {
    AnalyticsBatch batch;
    batch.body = "{\"events\":[";
    s->ForOldest(static_cast<std::int64_t>(count), [&](std::int64_t id, const std::string& json) {
      // The comma goes before every event but the first. Rows come in rising id order, so the last
      // one visited leaves the highest id in lastId.
      if (batch.count++ > 0) batch.body += ",";
      batch.body += json;
      batch.lastId = id;
    });
    batch.body += "]}";
    return batch;
  });
}

AsyncResult<bool> AnalyticsQueue::Remove(std::int64_t lastId) {
  return RunAsync([s = state, lastId] {
    sqlite3_bind_int64(s->removeUpTo.get(), 1, lastId);
    if (Run(s->removeUpTo.get()) == SQLITE_OK) return true;
    Log::Error(std::string("analytics: removing uploaded events failed (") + sqlite3_errmsg(s->db.get()) + ")");
    return false;
  });
}

std::vector<std::string> AnalyticsQueue::JsonLines() {
  AsyncResult<std::vector<std::string>> lines = RunAsync([s = state] {
    std::vector<std::string> all;
    s->ForOldest(-1, [&](std::int64_t, const std::string& json) { all.push_back(json); });
    return all;
  });
  WaitForBackgroundJobs();
  return std::move(lines.Get());
}

AnalyticsQueue* AnalyticsQueue::Installed() { return installed; }

void AnalyticsQueue::Install(AnalyticsQueue* queue) { installed = queue; }

}  // namespace glimmora
