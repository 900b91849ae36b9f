#pragma once
// What a whole-game benchmark installs before its tree is built: a scratch data folder, the
// in-memory store, the assets (bench/support/BenchAssets.h) and a UI context (with the text
// system when asked), with the managers of any earlier game forgotten. The game's log lines
// are kept here rather than printed. The tree goes first on the way out: its last hooks still
// see the rest.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "bench/support/BenchAssets.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Tree.h"
#include "engine/host/FixedStepDriver.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PrefsStore.h"
#include "engine/text/FontManifest.h"
#include "engine/text/TextEngine.h"
#include "engine/ui/UiContext.h"
#include "engine/ui/UiSystem.h"
#include "game/core/SingletonRegistry.h"
#include "game/core/UIManager.h"
#include "game/scene/LoadingPanel.h"
#include "game/scene/ScreenTree.h"
#include "game/services/ServiceOptions.h"

namespace glimmora::bench {

inline constexpr Vec2 kBenchScreen{1080, 1920};

// A data folder of its own for each game (album previews are written there), removed with it.
struct ScratchDataFolder {
  ScratchDataFolder() {
    std::filesystem::create_directories(path);
    SetDataFolder(path);
  }
  ~ScratchDataFolder() {
    SetDataFolder({});
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path = std::filesystem::temp_directory_path() / ("glimmora-bench-" + std::to_string(getpid()));
};

struct InstalledGame {
  explicit InstalledGame(bool withText) {
    if (withText) text = std::make_unique<TextEngine>(FontManifest::FromAssets(assets).value_or(FontManifest{}));
    context.text = text.get();
    SingletonRegistry::ForgetAll();
    host.emplace(*tree, FrameParts{.ui = &ui},
                 EngineServiceSet{.prefs = prefs.get(), .assets = &assets, .tree = tree.get(), .ui = &context});
  }
  ~InstalledGame() {
    tree.reset();
    SingletonRegistry::ForgetAll();
  }

  // Builds the screen tree and runs the loading screen to its end (the catalog, its icons and the
  // item pool are in): the home screen shows.
  void StartAtHome() {
    ServiceOptions::Unattended();
    BuildScreenTree(*tree, kBenchScreen);
    FixedStepDriver(*host).Seconds(3);
  }
  // The same, then slides into free creation with its first grid revealed.
  void StartInEditor() {
    StartAtHome();
    UIManager::Instance()->StartCreateAvatar();
    FixedStepDriver(*host).Seconds(2);
  }
  // One frame; its time on this thread.
  double TimedFrame() {
    const auto start = std::chrono::steady_clock::now();
    host->RunFrame(FixedStepDriver::kDefaultStep);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  LogCapture log;
  ScratchDataFolder dataFolder;
  std::unique_ptr<PrefsStore> prefs = PrefsStore::InMemory();
  AssetLoader assets{BenchAssetRoots()};
  std::unique_ptr<TextEngine> text;
  UiContext context;
  std::unique_ptr<Tree> tree = std::make_unique<Tree>();
  UiSystem ui{*tree, kBenchScreen};
  std::optional<FrameHost> host;  // made once the managers of an earlier game are forgotten
};

}  // namespace glimmora::bench
