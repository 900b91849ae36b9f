#pragma once
// Sends the queued events to the collector: the oldest batch is POSTed as JSON
// ({"events": [...]}, AnalyticsQueue's batch) and removed from the queue only once the
// collector answered 2xx, so a kill at any moment loses nothing (the batch is sent again). A
// failed attempt (no answer, timeout, any other status) waits before the next one, twice as
// long each time up to a bound; a success sends the next batch at once. Nothing is sent
// without a collector URL or without the player's consent (ConsentService).
//
// Each step runs on the main thread without waiting: reading and removing are jobs of the
// background worker, the POST is the HTTP client's; a frame only checks whether they are done.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Async.h"
#include "engine/core/Component.h"
#include "engine/net/HttpClient.h"
#include "game/services/AnalyticsQueue.h"

namespace glimmora {

class AnalyticsUploader : public Component {
 public:
  struct Settings {
    std::string url;                     // the collector; empty: nothing is sent
    std::vector<std::string> headers{};  // extra header lines (a key from the environment)
    std::size_t batchSize = 500;
    double timeoutSeconds = 10;
    double firstRetrySeconds = 5;       // after the first failure
    double longestRetrySeconds = 600;   // the bound of the doubling
    double pollSeconds = 10;            // how often an empty queue is looked at again
  };

  AnalyticsQueue* queue = nullptr;  // none: nothing to send
  Settings settings;

  // One step at real time `now` (seconds): starts the next request when it is due, or takes
  // the answer of the one under way.
  void Tick(double now);
  // No read, POST or removal under way.
  bool Idle() const { return step == Step::Waiting; }
  // When the next attempt is due (real seconds).
  double NextAttempt() const { return nextAttempt; }

 protected:
  void OnFrame() override;

 private:
  enum class Step { Waiting, Reading, Posting, Removing };

  void Failed(double now, const std::string& why);

  Step step = Step::Waiting;
  double nextAttempt = 0;
  double retrySeconds = 0;  // 0: the last attempt did not fail
  AsyncResult<AnalyticsBatch> reading;
  AsyncResult<HttpResponse> posting;
  AsyncResult<bool> removing;
  AnalyticsBatch batch;
};

}  // namespace glimmora
