/*
 * Turns the game's attribution calls into named events with JSON parameters. The public calls all
 * end in Send, which marks the event for the attribution service and adds it to the installed
 * queue, or drops it when none is installed.
 */
#include "game/services/AttributionTrackingEvent.h"

#include <utility>

#include "game/services/AnalyticsQueue.h"

namespace glimmora {

void AttributionTrackingEvent::SendAttributionEvent(const std::string& eventName) { Send(eventName, EventParams::object()); }

void AttributionTrackingEvent::SendLevelAttributionEvent(int af_level) {
  // The level goes out as text, so level 12 gives {"level":"12"}.
  Send("af_achieved_level", {{"level", std::to_string(af_level)}});
}

void AttributionTrackingEvent::SendEventShowReward() { SendAttributionEvent("af_rewarded_ad_eligible"); }

void AttributionTrackingEvent::SendEventLoadedReward() { SendAttributionEvent("af_rewarded_api_called"); }

void AttributionTrackingEvent::SendEventDisplayReward() { SendAttributionEvent("af_rewarded_ad_displayed"); }

void AttributionTrackingEvent::SendEventTimePlay(int n) { SendAttributionEvent("completed_level_" + std::to_string(n)); }

void AttributionTrackingEvent::ReportAdRevenue(const AdRevenue& revenue) {
  EventParams values = {{"network_label", revenue.networkLabel},
                        {"network_type", revenue.networkType},
                        {"revenue", revenue.revenue},
                        {"currency", revenue.currency}};
  // Merged last, so an additional value with the same key, such as "currency", replaces the one
  // set above.
  values.update(revenue.additional);
  Send(kAdRevenueEvent, std::move(values));
}

void AttributionTrackingEvent::Send(const std::string& name, EventParams values) {
  if (AnalyticsQueue* queue = AnalyticsQueue::Installed()) {
    queue->Add({.service = AnalyticsService::Attribution, .name = name, .params = std::move(values)});
  }
}

}  // namespace glimmora
