#pragma once
// Runs a scenario's commands against a host, in order, with the game's frames in between:
// `wait` and `frames` run frames; `tap`, `drag`, `type` and `key` feed input across frames the
// way a finger or a keyboard would; `expect-...` check what the player would see or what is
// stored; `restart` hands over to a new process. The first failing command stops the run.
#include <string>

#include "app/automation/ScenarioHost.h"
#include "app/automation/ScenarioScript.h"
#include "engine/core/Math.h"

namespace glimmora {

class ScenarioRunner {
 public:
  ScenarioRunner(const ScenarioScript& script, ScenarioHost& host) : script(script), host(host) {}

  // Runs the commands on line `fromLine` and after (a restarted run continues that way).
  // Empty on success, else "scenario FILE:LINE: what failed".
  std::string Run(int fromLine = 1);

 private:
  // Each returns empty on success, else the failure without its file and line.
  std::string Execute(const ScenarioCommand& command);
  std::string Tap(const ScenarioCommand& command);
  std::string TapAt(Vec2 canvasUnits);
  std::string Drag(const ScenarioCommand& command);
  std::string Type(const std::string& text);
  void PressKey(const std::string& key);
  std::string ExpectVisible(const std::string& path, bool visible);
  std::string ExpectText(const ScenarioCommand& command);
  std::string ExpectPref(const ScenarioCommand& command);
  std::string SetPref(const ScenarioCommand& command, bool flush);
  // expect-event / expect-no-event: whether some queued event has every key of the command's
  // JSON object with the same value.
  std::string ExpectEvent(const ScenarioCommand& command, bool queued);

  void Pointer(InputEventType type, Vec2 pixels);
  void TapPixels(Vec2 pixels);
  void Frames(int count);

  const ScenarioScript& script;
  ScenarioHost& host;
};

}  // namespace glimmora
