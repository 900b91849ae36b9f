/*
 * Answers a named question about the running game with one string, read from the live tree without
 * running a frame. Answer picks the handler by name: two of them serialise JSON, while the check
 * handler parses its argument as a scenario and returns the ScenarioRunner's plain text result.
 * Node lookup and the choice of the tap point go through the same functions as the runner's tap,
 * so both follow the same rules.
 */
#include "app/automation/PageProbe.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/automation/ScenarioRunner.h"
#include "app/automation/TapPoint.h"
#include "engine/core/Tree.h"
#include "engine/ui/Canvas.h"

namespace glimmora {
namespace {

std::string ErrorAnswer(const std::string& message) { return nlohmann::json{{"error", message}}.dump(); }

// The instant checks of the scenario language: the others run frames or change the game.
bool IsCheck(ScenarioVerb verb) {
  // A verb not listed here is refused, so a new check has to be added to this list before the page
  // can ask for it.
  switch (verb) {
    case ScenarioVerb::ExpectVisible:
    case ScenarioVerb::ExpectHidden:
    case ScenarioVerb::ExpectText:
    case ScenarioVerb::ExpectPref:
    case ScenarioVerb::ExpectNoPref:
    case ScenarioVerb::ExpectLog:
    case ScenarioVerb::ExpectEvent:
    case ScenarioVerb::ExpectNoEvent: return true;
    default: return false;
  }
}

// Whether `node` lies below a canvas (a canvas nested in another one is not a root).
bool BelowACanvas(const Node& node) {
  // Starts at the parent, so a canvas does not count as lying below itself.
  for (const Node* n = node.Parent(); n; n = n->Parent()) {
    if (n->GetComponent<Canvas>()) return true;
  }
  return false;
}

}  // namespace

std::string PageProbe::Answer(std::string_view question, std::string_view argument) {
  if (question == "state") return State();
  if (question == "tap-point") return TapPoint(std::string(argument));
  if (question == "check") return Check(argument);
  return ErrorAnswer("no such question: " + std::string(question));
}

std::string PageProbe::State() {
  nlohmann::json screens = nlohmann::json::array();
  for (const Canvas* canvas : Canvas::All(host.GetTree())) {
    const Node& node = canvas->GetNode();
    if (!node.Visible() || BelowACanvas(node)) continue;
    for (const Node* child : node.Children()) {
      if (child->Visible()) screens.push_back(child->Name());
    }
  }
  const Time& time = host.GetTree().time;
  return nlohmann::json{{"frame", time.frameCount}, {"seconds", time.realTime}, {"paused", shell.Paused()},
                        {"screens", screens}}
      .dump();
}

std::string PageProbe::TapPoint(const std::string& path) {
  host.Layout();
  std::string error;
  Node* target = FindVisibleNode(host.GetTree(), path, error);
  if (!target) return ErrorAnswer(error);
  Vec2 pixels;
  if (error = TapPointOf(host.GetTree(), *target, path, pixels); !error.empty()) return ErrorAnswer(error);
  // The UI is laid out in drawable pixels; pointers arrive in window pixels.
  const PixelSize window = shell.WindowSize(), drawable = shell.DrawableSize();
  // With a window 1000 wide and a drawable 2000 wide the scale is 0.5, so x = 600 is answered as
  // 300. The width ratio serves both axes, and max prevents a division by a zero width.
  const float scale = static_cast<float>(window.width) / static_cast<float>(std::max(1, drawable.width));
  return nlohmann::json{{"x", pixels.x * scale}, {"y", pixels.y * scale}}.dump();
}

std::string PageProbe::Check(std::string_view line) {
  std::string error;
  const std::optional<ScenarioScript> script = ParseScenario(line, "check", error);
  if (!script) return error;
  // All commands are screened before the runner starts, so a mixed script is refused before its
  // first check runs.
  for (const ScenarioCommand& command : script->commands) {
    if (!IsCheck(command.verb)) {
      return "only the expect-... checks can run in a playing game, not line " + std::to_string(command.line) +
             " of: " + std::string(line);
    }
  }
  return ScenarioRunner(*script, host).Run();
}

}  // namespace glimmora
