#pragma once
// The game's way to the analytics service: named events with string parameters, written to the
// durable local queue (AnalyticsQueue) for the uploader. It sends nothing until the services'
// dependency check has succeeded (InitSdkService); events before that, or after a failed check,
// are dropped, not kept for later. Reached through AnalyticHandle::ins.
#include <string>

#include "engine/core/Component.h"
#include "game/services/AnalyticsEvent.h"
#include "game/services/ISdkService.h"

namespace glimmora {

class AnalyticHandle : public Component, public ISdkService {
 public:
  static inline AnalyticHandle* ins = nullptr;  // set when created, cleared when destroyed
  // What the dependency check said; before it has run, an unavailable service of another kind.
  DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;

  // The dependency check's result: on success collection starts; otherwise one error line
  // naming the status, and analytics stay off for the run.
  void InitSdkService(DependencyStatus result) override;

  void LogEvent(const std::string& eventName);
  void LogEvent(const std::string& name, const std::string& parameterName, const std::string& parameterValue);
  // The number is sent as decimal text: every parameter is a string.
  void LogEvent(const std::string& name, const std::string& parameterName, int parameterValue);
  // "Level_start" with "level" and "replay".
  void LogLevelStartStory(int level, int replay);
  // "Level_win" with "level" and "star".
  void LogLevelWinStory(int level, int star);
  // "Level_win" with "claim_reward" and "day" (the all-missions reward).
  void LogDaiLyMission(int claim_reward, int day);

  // Queues an analytics event whether or not the handle is ready: for the ad impression, which
  // the ad service reports straight to analytics. Dropped when no queue is installed.
  static void LogEventDirect(const std::string& name, EventParams params);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Send(const std::string& name, EventParams params);

  bool initialised = false;
};

}  // namespace glimmora
