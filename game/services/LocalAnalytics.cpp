/*
 * Turns each kind of report into one Record call, which writes the log line and then stores the
 * event, so both carry the same parameters.
 */
#include "game/services/LocalAnalytics.h"

#include <utility>

#include "engine/core/Log.h"

namespace glimmora {
namespace {

const char* ServiceName(LocalAnalytics::Service service) {
  switch (service) {
    case LocalAnalytics::Service::Analytics:
      return "analytics";
    case LocalAnalytics::Service::Attribution:
      return "attribution";
    case LocalAnalytics::Service::AdRevenue:
      return "ad revenue";
  }
  return "unknown";
}

}  // namespace

void LocalAnalytics::LogEvent(const std::string& name, const EventParams& params) {
  Record(Service::Analytics, name, params);
}

void LocalAnalytics::SendAttributionEvent(const std::string& name, const EventParams& values) {
  Record(Service::Attribution, name, values);
}

void LocalAnalytics::ReportAdRevenue(const AdRevenue& revenue) {
  EventParams params = {
      {"network_type", revenue.networkType}, {"revenue", revenue.revenue}, {"currency", revenue.currency}};
  // Merged last, so an additional value replaces one of the three above when it uses the same key.
  params.update(revenue.additional);
  Record(Service::AdRevenue, revenue.networkLabel, std::move(params));
}

void LocalAnalytics::Record(Service service, const std::string& name, EventParams params) {
  // A default-built EventParams is null and would be logged as "null"; it becomes {} instead.
  if (params.is_null()) params = EventParams::object();
  Log::Info(std::string("Analytics ") + ServiceName(service) + ": " + name + " " + params.dump());
  events.push_back({service, name, std::move(params)});
  // Each call adds one event, so one pop restores the limit: the 1001st event pushes out the
  // first.
  if (events.size() > kMaxEvents) events.pop_front();
}

}  // namespace glimmora
