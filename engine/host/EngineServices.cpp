/*
 * Publishes a set of services as the process-wide ones when constructed and withdraws them in
 * reverse order when destroyed. Entries left null are skipped both times; the others are set to
 * null or empty at the end, not back to whatever was installed before.
 */
#include "engine/host/EngineServices.h"

#include "engine/assets/AssetLoader.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Tree.h"
#include "engine/gfx/ScreenCapture.h"
#include "engine/io/PrefsStore.h"
#include "engine/ui/TextInputService.h"
#include "engine/ui/UiContext.h"

namespace glimmora {

EngineServices::EngineServices(EngineServiceSet services) : installed(std::move(services)) {
  if (installed.prefs) PrefsStore::SetMain(installed.prefs);
  if (installed.assets) AssetLoader::SetMain(installed.assets);
  if (installed.tree) Tree::SetMain(installed.tree);
  if (installed.ui) UiContext::SetMain(installed.ui);
  if (installed.textInput) TextInputService::SetMain(installed.textInput);
  if (installed.audio) AudioEngine::SetMain(installed.audio);
  if (installed.screen) SetScreenSource(installed.screen);
}

EngineServices::~EngineServices() {
  if (installed.screen) SetScreenSource({});
  if (installed.audio) AudioEngine::SetMain(nullptr);
  if (installed.textInput) TextInputService::SetMain(nullptr);
  if (installed.ui) UiContext::SetMain(nullptr);
  // Another tree may have become the main one in the meantime, and it must stay when this object
  // goes.
  if (installed.tree && Tree::Main() == installed.tree) Tree::SetMain(nullptr);
  if (installed.assets) AssetLoader::SetMain(nullptr);
  if (installed.prefs) PrefsStore::SetMain(nullptr);
}

}  // namespace glimmora
