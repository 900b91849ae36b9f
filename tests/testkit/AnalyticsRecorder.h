#pragma once
// Records what the game sends to analytics and attribution: installs an in-memory event queue
// for as long as it lives and marks the game's analytics handle ready (as a successful
// dependency check does). Events() reads the queue back, oldest first.
#include <memory>
#include <string>
#include <vector>

#include "game/services/AnalyticHandle.h"
#include "game/services/AnalyticsQueue.h"

namespace glimmora::testkit {

class AnalyticsRecorder {
 public:
  AnalyticsRecorder() : queue(AnalyticsQueue::Open(":memory:")) {
    AnalyticsQueue::Install(queue.get());
    if (AnalyticHandle::ins) AnalyticHandle::ins->InitSdkService(DependencyStatus::Available);
  }
  ~AnalyticsRecorder() { AnalyticsQueue::Install(nullptr); }
  AnalyticsRecorder(const AnalyticsRecorder&) = delete;
  AnalyticsRecorder& operator=(const AnalyticsRecorder&) = delete;

  // Every event written so far (the queue's pending writes are waited for).
  std::vector<AnalyticsEvent> Events() const {
    std::vector<AnalyticsEvent> events;
    for (const std::string& line : queue->JsonLines()) {
      const EventParams json = EventParams::parse(line);
      events.push_back({.service = json["service"] == "attribution" ? AnalyticsService::Attribution
                                                                     : AnalyticsService::Analytics,
                        .name = json["name"],
                        .params = json["params"]});
    }
    return events;
  }

 private:
  std::unique_ptr<AnalyticsQueue> queue;
};

}  // namespace glimmora::testkit
