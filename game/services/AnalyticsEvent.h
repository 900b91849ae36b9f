#pragma once
// One event for the analytics service (named events with parameters) or the install-attribution
// service (named events with values, and ad revenue). Parameters are a JSON object whose keys
// keep the order they were written in.
#include <nlohmann/json.hpp>
#include <string>

namespace glimmora {

using EventParams = nlohmann::ordered_json;

enum class AnalyticsService { Analytics, Attribution };

struct AnalyticsEvent {
  AnalyticsService service = AnalyticsService::Analytics;
  std::string name;
  EventParams params = EventParams::object();
};

// "analytics" or "attribution": how the queue, its dump and the collector name the service.
const char* AnalyticsServiceName(AnalyticsService service);

// `value` as compact JSON text; bytes that are not UTF-8 become U+FFFD instead of failing.
std::string JsonText(const EventParams& value);

// The event as one compact JSON object, {"service":...,"name":...,"params":{...}}, with
// `params` already written as JSON text.
std::string AnalyticsEventJson(const std::string& service, const std::string& name, const std::string& paramsJson);

}  // namespace glimmora
