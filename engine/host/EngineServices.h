#pragma once
// The engine services a running game reaches as the process-wide "main" ones: the preference
// store, the asset loader, the loaded screen tree, the UI context (textures and text), the text
// input of the focused field, the audio engine and the screen photos read. One object installs
// them all when it is made and removes them all when it goes, so no service outlives the game
// that installed it. Services left out stay as they were: PrefsStore::Main() and
// AssetLoader::Main() then fall back to their own defaults.
#include <functional>

#include "engine/gfx/Image.h"
#include "engine/gfx/Rect.h"

namespace glimmora {

class AssetLoader;
class AudioEngine;
class PrefsStore;
class TextInputService;
class Tree;
class UiContext;

struct EngineServiceSet {
  PrefsStore* prefs = nullptr;
  AssetLoader* assets = nullptr;
  Tree* tree = nullptr;
  UiContext* ui = nullptr;
  TextInputService* textInput = nullptr;
  AudioEngine* audio = nullptr;
  std::function<Image(IntRect region)> screen = {};  // the frame just drawn, for photos
};

class EngineServices {
 public:
  explicit EngineServices(EngineServiceSet services);
  ~EngineServices();
  EngineServices(const EngineServices&) = delete;
  EngineServices& operator=(const EngineServices&) = delete;

  const EngineServiceSet& Installed() const { return installed; }

 private:
  EngineServiceSet installed;
};

}  // namespace glimmora
