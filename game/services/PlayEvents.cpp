/*
 * Each counter is read from StaticField, raised by one and written back before its events go out,
 * so the numbers in the event names are the new totals. Attribution events do not depend on
 * AnalyticHandle; the start and win events are skipped without one.
 */
#include "game/services/PlayEvents.h"

#include <string>

#include "engine/core/Math.h"
#include "game/core/StaticField.h"
#include "game/services/AnalyticHandle.h"
#include "game/services/AttributionTrackingEvent.h"

namespace glimmora {

void PlayEvents::CountStart() {
  const int started = SaturatingAdd(StaticField::TIME_START_GAME_LEVEL(), 1);
  StaticField::TIME_START_GAME_LEVEL(started);
  AnalyticHandle* analytics = AnalyticHandle::ins;
  if (analytics && started <= kLoggedStarts) analytics->LogEvent("start_level_" + std::to_string(started));
}

void PlayEvents::CountComplete() {
  const int completed = SaturatingAdd(StaticField::COMPLETE_LEVEL(), 1);
  StaticField::COMPLETE_LEVEL(completed);
  AttributionTrackingEvent::SendLevelAttributionEvent(completed);
  if (completed <= kAttributedLevels) AttributionTrackingEvent::SendEventTimePlay(completed);
  // The win event is numbered by plays started: with 7 started and 5 finished, attribution gets 5
  // but the log gets "win_level_7".
  const int started = StaticField::TIME_START_GAME_LEVEL();
  AnalyticHandle* analytics = AnalyticHandle::ins;
  if (analytics && started <= kLoggedStarts) analytics->LogEvent("win_level_" + std::to_string(started));
}

}  // namespace glimmora
