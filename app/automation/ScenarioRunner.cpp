/*
 * Executes a parsed script against the host one command at a time; each step returns an empty
 * string to go on, or a failure text that Run completes with file and line. Input commands post
 * events and then run frames, since a posted event waits for the next frame. Those that aim at a
 * node or a point lay the UI out first, so that the pixels they compute are current. The checks
 * run no frames: they read the tree, the preference store, the log or the queued analytics events
 * as they stand.
 */
#include "app/automation/ScenarioRunner.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

#include <nlohmann/json.hpp>

#include "app/automation/TapPoint.h"
#include "engine/core/NumberText.h"
#include "engine/core/Tree.h"
#include "engine/io/PrefsStore.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiText.h"

namespace glimmora {
namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// A stored value as expect-pref compares it: ints in decimal, floats in their shortest form
// ("0.1", not "0.100000001"), strings as they are.
std::string ValueText(const PrefsValue& value) {
  if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
  if (const float* number = std::get_if<float>(&value)) return ShortestText(*number);
  // std::get throws when the variant holds something else, so a type added to PrefsValue needs its
  // own branch before this line.
  return std::get<std::string>(value);
}

// The stored value of `key`; the store answers per type only, so look through all of them.
std::optional<PrefsValue> StoredValue(const std::string& key) {
  std::optional<PrefsValue> found;
  PrefsStore::Main().ForEach([&](const std::string& storedKey, const PrefsValue& value) {
    if (storedKey == key) found = value;
  });
  return found;
}

// The canvas `node` is drawn on, or none.
const Canvas* CanvasOf(const Node& node) {
  // Begins at the node itself and stops at the nearest canvas, so a nested canvas is taken before
  // the one around it.
  for (const Node* n = &node; n; n = n->Parent()) {
    if (const Canvas* canvas = n->GetComponent<Canvas>()) return canvas;
  }
  return nullptr;
}

// The frames covering `seconds` of real time at the host's step (none for 0).
int FramesFor(double seconds, double step) { return static_cast<int>(std::ceil(seconds / step - 1e-9)); }

}  // namespace

std::string ScenarioRunner::Run(int fromLine) {
  for (const ScenarioCommand& command : script.commands) {
    // Compares line numbers, not positions in the list, so fromLine may name a blank or comment
    // line, or one past the end, which runs nothing.
    if (command.line < fromLine) continue;
    if (std::string error = Execute(command); !error.empty()) return ScenarioError(script.file, command.line, error);
  }
  return {};
}

std::string ScenarioRunner::Execute(const ScenarioCommand& command) {
  switch (command.verb) {
    // FramesFor rounds up: at a step of 0.02, a wait of 0.05 runs 3 frames. The 1e-9 it subtracts
    // keeps a quotient that lands just above a whole number through rounding from costing an extra
    // frame.
    case ScenarioVerb::Wait: Frames(FramesFor(command.seconds, host.FrameSeconds())); return {};
    case ScenarioVerb::Frames: Frames(command.frames); return {};
    case ScenarioVerb::Tap: return Tap(command);
    case ScenarioVerb::TapAt: return TapAt(command.point);
    case ScenarioVerb::Drag: return Drag(command);
    case ScenarioVerb::Type: return Type(command.text);
    case ScenarioVerb::Key: PressKey(command.target); return {};
    case ScenarioVerb::ExpectVisible: return ExpectVisible(command.target, true);
    case ScenarioVerb::ExpectHidden: return ExpectVisible(command.target, false);
    case ScenarioVerb::ExpectText: return ExpectText(command);
    case ScenarioVerb::ExpectPref: return ExpectPref(command);
    case ScenarioVerb::ExpectNoPref:
      if (!PrefsStore::Main().HasKey(command.target)) return {};
      // The dereference relies on HasKey and the ForEach walk in StoredValue seeing the same keys.
      return "the store has " + command.target + " = " +
             Quoted(ValueText(*StoredValue(command.target))) + ", expected no such key";
    case ScenarioVerb::SetPref: return SetPref(command, true);
    case ScenarioVerb::SetPrefUnflushed: return SetPref(command, false);
    case ScenarioVerb::ExpectLog:
      if (host.LogContains(command.text)) return {};
      return "no log line so far contains " + Quoted(command.text);
    case ScenarioVerb::ExpectEvent: return ExpectEvent(command, true);
    case ScenarioVerb::ExpectNoEvent: return ExpectEvent(command, false);
    case ScenarioVerb::Screenshot: {
      std::string whyNot;
      if (host.SaveScreenshot(command.target, whyNot)) return {};
      return "screenshot " + command.target + " was not saved: " + whyNot;
    }
    case ScenarioVerb::Clock: WallClock::StartAt(command.clock); return {};
    // The + 1 makes the new process resume after this command; with the same line it would restart
    // again without end.
    case ScenarioVerb::Restart: return "restart failed: " + host.Restart(command.line + 1);
  }
  return "unknown command";
}

std::string ScenarioRunner::ExpectEvent(const ScenarioCommand& command, bool queued) {
  // ParseScenario has already refused text that is not a JSON object, so this does not throw for a
  // script that came from there.
  const nlohmann::json wanted = nlohmann::json::parse(command.text);
  const std::vector<std::string> events = host.AnalyticsEvents();
  // A subset match on the top-level keys: {"a":1} matches {"a":1,"b":2}, and {} matches any event.
  // A nested value has to be equal as a whole.
  const auto matches = [&wanted](const std::string& line) {
    const nlohmann::json event = nlohmann::json::parse(line);
    for (const auto& [key, value] : wanted.items()) {
      // contains must come first, because reading a missing key from a const JSON object with []
      // is undefined.
      if (!event.contains(key) || event[key] != value) return false;
    }
    return true;
  };
  const auto found = std::find_if(events.begin(), events.end(), matches);
  // Succeeds when a match exists and was wanted, or is absent and was not wanted. Past this line,
  // queued being false means there is a match, so found can be dereferenced.
  if ((found != events.end()) == queued) return {};
  if (!queued) return "an event matches " + command.text + ": " + *found;
  std::string last = events.empty() ? "none" : events.back();
  return "no queued event matches " + command.text + " (of " + std::to_string(events.size()) + "; the last: " + last + ")";
}

std::string ScenarioRunner::Type(const std::string& text) {
  if (!TextInput::Focused()) return "no text field is focused to type into (tap one first)";
  InputEvent event;
  event.type = InputEventType::TextInput;
  event.text = text;
  host.Post(event);
  Frames(1);
  return {};
}

void ScenarioRunner::PressKey(const std::string& key) {
  InputEvent event;
  event.type = InputEventType::KeyDown;
  event.key = key;
  host.Post(event);
  Frames(1);
  // The same event is reused for the release, which keeps its key. The frame in between lets code
  // that samples keys once a frame see it held.
  event.type = InputEventType::KeyUp;
  host.Post(event);
  Frames(1);
}

void ScenarioRunner::Frames(int count) {
  for (int i = 0; i < count; ++i) host.Frame();
}

void ScenarioRunner::Pointer(InputEventType type, Vec2 pixels) {
  InputEvent event;
  event.type = type;
  // One fixed id ties the down, move and up events together as a single gesture.
  event.pointerId = kMousePointerId;
  event.position = pixels;
  host.Post(event);
}

void ScenarioRunner::TapPixels(Vec2 pixels) {
  // Down in one frame, up in the next, like a finger.
  Pointer(InputEventType::PointerDown, pixels);
  Frames(1);
  Pointer(InputEventType::PointerUp, pixels);
  Frames(1);
}

std::string ScenarioRunner::Tap(const ScenarioCommand& command) {
  host.Layout();
  std::string error;
  Node* target = FindVisibleNode(host.GetTree(), command.target, error);
  if (!target) return error;
  Vec2 pixels;
  if (error = TapPointOf(host.GetTree(), *target, command.target, pixels); !error.empty()) return error;
  TapPixels(pixels);
  return {};
}

std::string ScenarioRunner::TapAt(Vec2 canvasUnits) {
  host.Layout();
  const Canvas* canvas = nullptr;
  // The first visible canvas in the order of Canvas::All decides how the units convert to pixels.
  // Unlike Tap, this does not ask what lies under the point.
  for (const Canvas* candidate : Canvas::All(host.GetTree())) {
    if (candidate->Visible()) {
      canvas = candidate;
      break;
    }
  }
  if (!canvas) return "no visible canvas to tap on";
  TapPixels(canvas->CanvasToScreen(canvasUnits));
  return {};
}

std::string ScenarioRunner::Drag(const ScenarioCommand& command) {
  host.Layout();
  std::string error;
  Node* target = FindVisibleNode(host.GetTree(), command.target, error);
  if (!target) return error;
  Vec2 start;
  if (error = TapPointOf(host.GetTree(), *target, command.target, start); !error.empty()) return error;
  const Canvas* canvas = CanvasOf(*target);
  // Relies on CanvasToScreen adding no offset, since a movement is converted here as if it were a
  // point. Without a canvas the numbers are used as pixels.
  const Vec2 movement = canvas ? canvas->CanvasToScreen(command.point) : command.point;

  Pointer(InputEventType::PointerDown, start);
  Frames(1);
  // For 0 seconds FramesFor gives 0, and max still yields one move straight to the end. With 4
  // steps the pointer goes to 1/4, 2/4, 3/4 and 4/4 of the movement, each computed from the start
  // so that rounding errors do not add up.
  const int steps = std::max(1, FramesFor(command.seconds, host.FrameSeconds()));
  for (int i = 1; i <= steps; ++i) {
    Pointer(InputEventType::PointerMove, start + movement * (static_cast<float>(i) / static_cast<float>(steps)));
    Frames(1);
  }
  Pointer(InputEventType::PointerUp, start + movement);
  Frames(1);
  return {};
}

std::string ScenarioRunner::ExpectVisible(const std::string& path, bool visible) {
  std::string error;
  Node* found = FindVisibleNode(host.GetTree(), path, error);
  if (visible) return found ? std::string() : error;
  // A null result passes whatever the error says, so a path without any match counts as hidden.
  return found ? found->Path() + " is visible, expected no visible match of " + path : std::string();
}

std::string ScenarioRunner::ExpectText(const ScenarioCommand& command) {
  std::string error;
  Node* target = FindVisibleNode(host.GetTree(), command.target, error);
  if (!target) return error;
  // The element's own text, or else the first visible text below it (a button's label).
  const UiText* text = target->GetComponent<UiText>();
  if (!text) text = target->FindComponentInChildren<UiText>();
  if (!text) return target->Path() + " shows no text";
  if (text->text == command.text) return {};
  // Names the node whose text was read, which may lie below the one the path matched.
  return text->GetNode().Path() + " shows " + Quoted(text->text) + ", expected " + Quoted(command.text);
}

std::string ScenarioRunner::ExpectPref(const ScenarioCommand& command) {
  const std::optional<PrefsValue> value = StoredValue(command.target);
  if (!value) return "the store has no " + command.target + ", expected " + Quoted(command.text);
  const std::string stored = ValueText(*value);
  if (stored == command.text) return {};
  return "the store has " + command.target + " = " + Quoted(stored) + ", expected " + Quoted(command.text);
}

std::string ScenarioRunner::SetPref(const ScenarioCommand& command, bool flush) {
  PrefsStore& prefs = PrefsStore::Main();
  // The type word in the script decided which alternative the value holds, and so which type the
  // key is stored under.
  if (const int* number = std::get_if<int>(&command.value)) {
    prefs.SetInt(command.target, *number);
  } else if (const float* real = std::get_if<float>(&command.value)) {
    prefs.SetFloat(command.target, *real);
  } else {
    prefs.SetString(command.target, std::get<std::string>(command.value));
  }
  // Without the flush the value may exist only in memory, where a restart, which saves nothing by
  // itself, can lose it.
  if (flush && !prefs.Flush()) return "the store could not write " + command.target + " to disk";
  return {};
}

}  // namespace glimmora
