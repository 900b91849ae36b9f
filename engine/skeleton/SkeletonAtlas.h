#pragma once
// Where a skeleton's pictures come from: every PNG directly in one asset folder, packed at load
// time into atlas pages (named by file name without extension, the "picture" of an attachment).
// Packing keeps a whole character on a page or two, so drawing it switches textures rarely, and
// needs no baked index file to keep in step with the pictures.
#include <memory>
#include <string_view>

#include "engine/gfx/TextureAtlas.h"

namespace glimmora {

class AssetLoader;

// The pages go into `store`, which must outlive the atlas. A folder without pictures gives an
// empty atlas and an error line.
std::shared_ptr<const TextureAtlas> LoadSkeletonAtlas(const AssetLoader& loader, std::string_view folder,
                                                      TextureStore& store);

}  // namespace glimmora
