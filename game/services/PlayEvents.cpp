#include "game/services/PlayEvents.h"

#include <string>

#include "engine/core/Math.h"
#include "game/core/StaticField.h"
#include "game/services/IAnalytics.h"

namespace glimmora {

void PlayEvents::CountStart() {
  const int started = SaturatingAdd(StaticField::TIME_START_GAME_LEVEL(), 1);
  StaticField::TIME_START_GAME_LEVEL(started);
  if (started <= kLoggedStarts) IAnalytics::Main().LogEvent("start_level_" + std::to_string(started), EventParams::object());
}

void PlayEvents::CountComplete() {
  const int completed = SaturatingAdd(StaticField::COMPLETE_LEVEL(), 1);
  StaticField::COMPLETE_LEVEL(completed);
  IAnalytics& analytics = IAnalytics::Main();
  analytics.SendAttributionEvent("af_achieved_level", {{"level", std::to_string(completed)}});
  if (completed <= kAttributedLevels) {
    analytics.SendAttributionEvent("completed_level_" + std::to_string(completed), EventParams::object());
  }
  const int started = StaticField::TIME_START_GAME_LEVEL();
  if (started <= kLoggedStarts) analytics.LogEvent("win_level_" + std::to_string(started), EventParams::object());
}

}  // namespace glimmora
