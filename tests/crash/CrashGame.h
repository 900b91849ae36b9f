#pragma once
// The whole game, headless, as the crash harness drives it: the screen tree with its managers,
// loaded to the home screen, on an in-memory store unless given one (the harness process never
// keeps the database open, so its forked children each open it afresh), with the data folder and the
// gallery in the harness's work folder. The game's log lines are dropped, error lines counted.
#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Tree.h"
#include "engine/host/FixedStepDriver.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PrefsStore.h"
#include "engine/platform/PicturesFolder.h"
#include "engine/ui/UiSystem.h"
#include "game/core/SingletonRegistry.h"
#include "game/scene/ScreenTree.h"

namespace glimmora::crash {

struct CrashGame {
  // `store`: the game's store (in memory unless given); `loadingSeconds`: how long the loading
  // screen runs before the game is handed over.
  explicit CrashGame(const std::filesystem::path& work, std::unique_ptr<PrefsStore> store = PrefsStore::InMemory(),
                     double loadingSeconds = 3)
      : prefs(std::move(store)) {
    SetDataFolder(work);
    SetPicturesFolderOverride(work / "Pictures");
    previousSink = Log::SetSink([this](LogLevel level, std::string_view) {
      if (level == LogLevel::Error) ++errors;
    });
    SingletonRegistry::ForgetAll();
    host.emplace(*tree, FrameParts{.ui = &ui}, EngineServiceSet{.prefs = prefs.get(), .assets = &assets, .tree = tree.get()});
    BuildScreenTree(*tree, ui.ScreenSize());
    driver().Seconds(loadingSeconds);
  }
  ~CrashGame() {
    WaitForBackgroundJobs();
    tree.reset();
    SingletonRegistry::ForgetAll();
    Log::SetSink(std::move(previousSink));
    SetPicturesFolderOverride({});
    SetDataFolder({});
  }
  CrashGame(const CrashGame&) = delete;
  CrashGame& operator=(const CrashGame&) = delete;

  FixedStepDriver driver() { return FixedStepDriver(*host); }

  std::atomic<int> errors{0};
  Log::Sink previousSink;
  std::unique_ptr<PrefsStore> prefs;
  AssetLoader assets{{GLIMMORA_CRASH_BAKED_DIR, GLIMMORA_CRASH_CONTENT_DIR}};
  std::unique_ptr<Tree> tree = std::make_unique<Tree>();
  UiSystem ui{*tree, {540, 960}};
  std::optional<FrameHost> host;
};

}  // namespace glimmora::crash
