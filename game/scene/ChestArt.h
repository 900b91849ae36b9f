#pragma once
// The treasure chest's skeleton ("idle", "open" with its "fly" event) and its pictures, loaded
// once per screen tree and shared by the level chest and the nine chests of the key-chest screen.
#include <memory>

#include "engine/gfx/TextureAtlas.h"
#include "engine/skeleton/SkeletonData.h"

namespace glimmora {

class SkeletonView;

struct ChestArt {
  static constexpr const char* kSkeletonPath = "Story/chest_skeleton";
  static constexpr const char* kPicturesPath = "Story/chest";

  std::shared_ptr<const SkeletonData> data;
  std::shared_ptr<const TextureAtlas> atlas;

  // Reads both through the main asset loader; a missing part is logged and draws nothing.
  static ChestArt Load();
  // Gives `view` the chest, drawn at `scale` canvas units per skeleton unit.
  void Dress(SkeletonView& view, float scale) const;
};

}  // namespace glimmora
