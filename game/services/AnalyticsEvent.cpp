#include "game/services/AnalyticsEvent.h"

namespace glimmora {

const char* AnalyticsServiceName(AnalyticsService service) {
  return service == AnalyticsService::Attribution ? "attribution" : "analytics";
}

std::string JsonText(const EventParams& value) {
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string AnalyticsEventJson(const std::string& service, const std::string& name, const std::string& paramsJson) {
  // The parameters are spliced in as stored: they were written by the queue as valid JSON.
  return "{\"service\":" + JsonText(service) + ",\"name\":" + JsonText(name) + ",\"params\":" + paramsJson + "}";
}

}  // namespace glimmora
