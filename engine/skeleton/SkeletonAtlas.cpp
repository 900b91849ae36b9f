/*
 * Gathers the pictures of one folder with their names and hands them to a new texture atlas; an
 * empty folder is logged, yet the caller still gets an atlas rather than null.
 */
#include "engine/skeleton/SkeletonAtlas.h"

#include <string>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"

namespace glimmora {

std::shared_ptr<const TextureAtlas> LoadSkeletonAtlas(const AssetLoader& loader, std::string_view folder,
                                                      TextureStore& store) {
  std::vector<AtlasPicture> pictures;
  for (auto& [name, image] : loader.LoadAllImages(folder)) pictures.push_back({std::move(name), std::move(image)});
  if (pictures.empty()) Log::Error("SkeletonAtlas: no pictures in '" + std::string(folder) + "'");
  return std::make_shared<const TextureAtlas>(store, std::move(pictures));
}

}  // namespace glimmora
