/*
 * Loads the shared skeleton and its pictures when a view first asks for them, and hands out the
 * same pair afterwards. Use puts ready-made art in their place, and no load follows it.
 */
#include "game/avatar/AvatarArt.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/ui/UiContext.h"

namespace glimmora {

AvatarArt* AvatarArt::Loaded() {
  AvatarArt* art = Instance();
  if (!art || art->loaded) return art;
  const AssetLoader& loader = AssetLoader::Main();
  // The browser may still be downloading the art: a later call loads it.
  if (loader.Pending(kSkeletonPath, ".json")) return art;
  art->data = LoadSkeletonData(loader, kSkeletonPath);
  if (!art->data) Log::Error(std::string("AvatarArt: no skeleton at ") + kSkeletonPath);
  art->atlas = LoadSkeletonAtlas(loader, kPicturesPath, UiContext::Main().textures);
  // Set even when the skeleton is missing, so a failed load is logged once and not tried again.
  art->loaded = true;
  return art;
}

void AvatarArt::Use(std::shared_ptr<const SkeletonData> skeleton, std::shared_ptr<const TextureAtlas> pictures) {
  data = std::move(skeleton);
  atlas = std::move(pictures);
  loaded = true;
}

}  // namespace glimmora
