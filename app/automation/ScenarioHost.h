#pragma once
// What the scenario runner drives: the headless game, or a small tree in a test.
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/InputEvent.h"

namespace glimmora {

class Tree;

class ScenarioHost {
 public:
  virtual ~ScenarioHost() = default;

  virtual Tree& GetTree() = 0;
  // Queues an event for the next frame. Pointer positions are window pixels, which a headless
  // run shares with the drawable pixels the UI is laid out in.
  virtual void Post(const InputEvent& event) = 0;
  // Runs one frame of FrameSeconds() real time.
  virtual void Frame() = 0;
  virtual double FrameSeconds() const = 0;
  // Lays the UI out as it stands now, so positions read between frames are current.
  virtual void Layout() = 0;

  // Writes the last frame's picture as NAME.png in the output folder; false with the reason.
  virtual bool SaveScreenshot(const std::string& name, std::string& whyNot) = 0;
  // True when some log line of this process so far contains `text`.
  virtual bool LogContains(std::string_view text) const = 0;
  // Every analytics and attribution event queued so far, one JSON object each, oldest first.
  virtual std::vector<std::string> AnalyticsEvents() = 0;
  // Ends the process the way a phone does (nothing is saved that was not already) and starts
  // the game again, continuing the script at `line`. Returns only when that fails, with why.
  virtual std::string Restart(int line) = 0;
};

}  // namespace glimmora
