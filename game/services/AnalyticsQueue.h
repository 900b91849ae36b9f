#pragma once
// The durable local queue of analytics and attribution events: one SQLite file of its own in the
// data folder, one row per event, oldest first. Past `limit` rows the oldest are dropped.
//
// Adding an event on the main thread touches no disk: it joins a list in memory, and one job on
// the background worker writes everything added since its last run in one transaction. Every
// other use of the file (reading a batch to upload, removing an uploaded one, dumping) is a job
// on that worker too, so the file has one user at a time and jobs see the writes queued before
// them.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Async.h"
#include "game/services/AnalyticsEvent.h"

namespace glimmora {

struct AnalyticsQueueState;  // the connection and the events waiting to be written

// The oldest queued events, as the collector takes them.
struct AnalyticsBatch {
  std::size_t count = 0;
  std::int64_t lastId = 0;  // the newest row in the batch: removing up to it removes the batch
  std::string body;         // {"events":[{"service":...,"name":...,"params":{...}},...]}
};

class AnalyticsQueue {
 public:
  static constexpr std::size_t kDefaultLimit = 10000;
  static constexpr const char* kFileName = "analytics.sqlite";

  // Opens the queue at `file` (":memory:" for one that lasts as long as the object), creating
  // it when missing. A damaged file is removed, with one error line, and a fresh queue started:
  // the events are statistics, not the player's progress. Returns null, with an error line,
  // when no queue can be opened at all.
  static std::unique_ptr<AnalyticsQueue> Open(const std::filesystem::path& file, std::size_t limit = kDefaultLimit);
  // Waits for the queue's jobs, so every event added before is written.
  ~AnalyticsQueue();
  AnalyticsQueue(const AnalyticsQueue&) = delete;
  AnalyticsQueue& operator=(const AnalyticsQueue&) = delete;

  // Main thread, no disk: queues the event to be written by the background worker.
  void Add(AnalyticsEvent event);

  // The oldest `count` events (none queued: count 0).
  AsyncResult<AnalyticsBatch> ReadBatch(std::size_t count);
  // Removes the events up to and including row `lastId`, once the collector has taken them.
  AsyncResult<bool> Remove(std::int64_t lastId);

  // Blocks until written and read: every queued event as one JSON object a line, oldest first
  // (dumps and tests, never a frame).
  std::vector<std::string> JsonLines();

  // The queue events go to, or none (events are then dropped). Set by the app at start; the
  // caller keeps it alive while installed.
  static AnalyticsQueue* Installed();
  static void Install(AnalyticsQueue* queue);

 private:
  explicit AnalyticsQueue(std::shared_ptr<AnalyticsQueueState> state);

  std::shared_ptr<AnalyticsQueueState> state;
};

}  // namespace glimmora
