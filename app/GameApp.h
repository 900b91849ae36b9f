#pragma once
// The game as one program: starts everything in order (seed, language, data folder, preference
// store, assets, shell, audio, UI context with textures and text, renderer, tree, screens), then
// runs frames: in a window at the real frame rate, or headless in fixed 1/60 s steps for a number
// of frames or a scenario. Its FrameHost puts each frame together.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/LogRecorder.h"
#include "app/ShellTextInput.h"
#include "app/automation/ScenarioHost.h"
#include "engine/core/Subject.h"
#include "engine/ui/UiContext.h"

namespace glimmora {

class AnalyticsQueue;
class AssetLoader;
class AudioEngine;
class FrameHost;
class FrameLoop;
class PageProbe;
class PrefsStore;
class Renderer;
class TextEngine;
class Tree;
class UiSystem;

class GameApp final : public ScenarioHost {
 public:
  // `program` and `args` are the command line as started (args without the program name);
  // a scenario's restart starts the same again.
  GameApp(AppOptions options, std::string program, std::vector<std::string> args);
  ~GameApp() override;
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // Runs the game as the options say; returns the exit code (0: success).
  int Run();

  // The scenario runner's view of the headless game.
  Tree& GetTree() override { return *tree; }
  void Post(const InputEvent& event) override { shell->Post(event); }
  void Frame() override;
  double FrameSeconds() const override;
  void Layout() override;
  bool SaveScreenshot(const std::string& name, std::string& whyNot) override;
  bool LogContains(std::string_view text) const override { return log.Contains(text); }
  std::vector<std::string> AnalyticsEvents() override;
  std::string Restart(int line) override;

 private:
  // What the options say about the device, for the whole process: the random seed, the system
  // language, the network, the data and pictures folders, the wall clock.
  void ApplyDeviceSettings() const;
  bool Start();
  int RunWindow();
  // Writes a file into the output folder; false with the reason.
  bool WriteOutput(const std::string& fileName, std::span<const std::uint8_t> bytes, std::string& whyNot);
  // Going to the background: brings what is being saved to the disk (FrameHost::FinishSavesUnderWay).
  void FinishSaves();
  // The event queue, the crash reports and their uploads.
  void StartServices();
  // --dump-tree, --dump-prefs and --dump-analytics; false when one could not be written.
  bool WriteDumps();

  AppOptions options;
  std::string program;
  std::vector<std::string> args;
  LogRecorder log;  // first, so it hears every line of the start-up
  std::unique_ptr<AnalyticsQueue> analytics;  // outlives the screens, which log into it
  std::unique_ptr<PrefsStore> prefs;
  std::unique_ptr<AssetLoader> assets;
  std::unique_ptr<AppShell> shell;
  std::unique_ptr<ShellTextInput> textInput;
  std::unique_ptr<AudioEngine> audio;
  std::unique_ptr<TextEngine> textEngine;
  UiContext context;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<Tree> tree;
  std::unique_ptr<UiSystem> ui;
  std::unique_ptr<FrameHost> host;  // the frame, and the engine services it installs
  // The window's loop; a member, since in the browser it runs on after RunWindow returns.
  std::unique_ptr<FrameLoop> loop;
  std::unique_ptr<PageProbe> probe;  // answers the page around a browser game
  int framesRun = 0;
  Subscription pauseSubscription;
  Subscription languageSubscription;  // tells the page the language shown
};

}  // namespace glimmora
