// Glimmora's executable: sets up the saved data, the content and the screen tree, then runs
// frames. Until the window arrives it runs headless at a fixed 1/60 s and reports what started.
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/Random.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PrefsStore.h"
#include "engine/localization/Localization.h"
#include "engine/platform/SystemLanguage.h"
#include "game/core/GameManager.h"
#include "game/scene/ScreenTree.h"

using namespace glimmora;

int main(int argc, char** argv) {
  std::string error;
  const std::optional<AppOptions> parsed = ParseAppOptions({argv + 1, argv + argc}, error);
  if (!parsed) {
    std::fprintf(stderr, "glimmora: %s\n%s", error.c_str(), AppUsage());
    return 2;
  }
  const AppOptions& options = *parsed;
  if (options.help) {
    std::fputs(AppUsage(), stdout);
    return 0;
  }

  if (options.seed) Random::Seed(*options.seed);
  SetSystemLanguageOverride(options.systemLanguage);
  SetDataFolder(options.dataDir);
  std::unique_ptr<PrefsStore> prefs = PrefsStore::OpenInFolder(DataFolder());
  PrefsStore::SetMain(prefs.get());
  AssetLoader assets({GLIMMORA_CONTENT_DIR});
  AssetLoader::SetMain(&assets);

  Tree tree;
  BuildScreenTree(tree);
  FixedStepDriver(tree).Frames(options.frames);

  std::printf("Glimmora started headless: %d frames, data folder %s, language %s, %zu objects on screen\n",
              options.frames, DataFolder().string().c_str(), Localization::Main().CurrentLanguage().c_str(),
              tree.NodeCount());
  if (options.dumpPrefs) std::printf("%s\n", prefs->DumpJson().c_str());
  return 0;
}
