/*
 * Loads the chest's skeleton and pictures and gives both to any number of views, which share them
 * through the pointers.
 */
#include "game/scene/ChestArt.h"

#include "engine/assets/AssetLoader.h"
#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/ui/UiContext.h"

namespace glimmora {

ChestArt ChestArt::Load() {
  const AssetLoader& loader = AssetLoader::Main();
  return {LoadSkeletonData(loader, kSkeletonPath), LoadSkeletonAtlas(loader, kPicturesPath, UiContext::Main().textures)};
}

void ChestArt::Dress(SkeletonView& view, float scale) const {
  view.skeletonScale = scale;
  // If either part is missing, the view gets neither.
  if (data && atlas) view.SetSkeleton(data, atlas);
}

}  // namespace glimmora
