#pragma once
// The whole character bake: every piece of every slot, every layer, into
//   <baked>/character/parts/*.png      trimmed pictures, one flat folder (one atlas at run time)
//   <baked>/character/skeleton.json    bones, slots, one skin per piece and colour, animations
//   <baked>/item_icon/<slot>/*.png     one icon per piece
// Earlier outputs are removed first and skeleton.json is written last, so a bake that stops
// half-way leaves no skeleton and the build runs it again.
#include <filesystem>

#include "tools/art/BakeConfig.h"
#include "tools/art/RsvgConvert.h"

namespace glimmora {

struct BakePaths {
  std::filesystem::path characterDir;  // content/character
  std::filesystem::path bakedDir;      // the build tree's baked folder
  std::filesystem::path workDir;       // scratch space, emptied first
};

// True when every piece baked; each failure is an error line naming its file.
bool BakeCharacter(const BakeConfig& config, const BakePaths& paths, const RsvgConvert& rsvg, int workers);

}  // namespace glimmora
