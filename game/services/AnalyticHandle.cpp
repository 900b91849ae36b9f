/*
 * Turns game events into string parameters and adds them to the analytics queue. The named methods
 * go through Send, which lets events pass once InitSdkService has recorded an available service;
 * LogEventDirect skips that gate and needs just an installed queue.
 */
#include "game/services/AnalyticHandle.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/services/AnalyticsQueue.h"

namespace glimmora {

void AnalyticHandle::OnCreate() { ins = this; }

void AnalyticHandle::OnDestroy() {
  // A newer handle may already have replaced ins; the older one must not clear it when destroyed.
  if (ins == this) ins = nullptr;
}

void AnalyticHandle::InitSdkService(DependencyStatus result) {
  dependencyStatus = result;
  // Set from the latest result, so a later failed check switches sending off again.
  initialised = result == DependencyStatus::Available;
  if (!initialised) Log::Error(std::string("Analytics: could not resolve all dependencies: ") + DependencyStatusName(result));
}

void AnalyticHandle::LogEvent(const std::string& eventName) { Send(eventName, EventParams::object()); }

void AnalyticHandle::LogEvent(const std::string& name, const std::string& parameterName, const std::string& parameterValue) {
  Send(name, {{parameterName, parameterValue}});
}

void AnalyticHandle::LogEvent(const std::string& name, const std::string& parameterName, int parameterValue) {
  LogEvent(name, parameterName, std::to_string(parameterValue));
}

void AnalyticHandle::LogLevelStartStory(int level, int replay) {
  Send("Level_start", {{"level", std::to_string(level)}, {"replay", std::to_string(replay)}});
}

void AnalyticHandle::LogLevelWinStory(int level, int star) {
  Send("Level_win", {{"level", std::to_string(level)}, {"star", std::to_string(star)}});
}

void AnalyticHandle::LogDaiLyMission(int claim_reward, int day) {
  Send("Level_win", {{"claim_reward", std::to_string(claim_reward)}, {"day", std::to_string(day)}});
}

void AnalyticHandle::LogEventDirect(const std::string& name, EventParams params) {
  if (AnalyticsQueue* queue = AnalyticsQueue::Installed()) {
    queue->Add({.service = AnalyticsService::Analytics, .name = name, .params = std::move(params)});
  }
}

// The readiness check lives here alone, so a new logging method has to end in Send to respect it.
void AnalyticHandle::Send(const std::string& name, EventParams params) {
  if (initialised) LogEventDirect(name, std::move(params));
}

}  // namespace glimmora
