#pragma once
// The analytics of this machine: every event is kept in memory (the latest kMaxEvents) and
// written as one device-log line, "Analytics <service>: <name> <parameters as JSON>".
#include <cstddef>
#include <deque>
#include <string>

#include "game/services/IAnalytics.h"

namespace glimmora {

class LocalAnalytics : public IAnalytics {
 public:
  static constexpr std::size_t kMaxEvents = 1000;

  enum class Service { Analytics, Attribution, AdRevenue };

  struct Event {
    Service service;
    std::string name;  // the network label for revenue reports
    EventParams params;
  };

  void LogEvent(const std::string& name, const EventParams& params) override;
  void SendAttributionEvent(const std::string& name, const EventParams& values) override;
  // Recorded under the network label, with the type, revenue, currency and additional values
  // as its parameters.
  void ReportAdRevenue(const AdRevenue& revenue) override;

  // Oldest first.
  const std::deque<Event>& Events() const { return events; }

 private:
  void Record(Service service, const std::string& name, EventParams params);

  std::deque<Event> events;
};

}  // namespace glimmora
