#pragma once
// The skeleton file of the character from the rig and the baked pieces.
//
// Slots: one per rig layer, in the rig's drawing order, named like the layer; the layers of
// slots with a palette get a colour slot just before, "<layer>Colour", which shows the tinted
// colour mask under the layer's ink. Each slot's setup attachment key is its own name.
//
// Skins: a recolourable piece gets "<slot>/<slot>_<id>/<slot>_<id>_<c>" for every colour c of
// its palette (the mask tinted with swatch c) and "<slot>/<slot>_<id>/<slot>_<id>" in its default
// colour (colour 0, or colour <id> in a slot coloured by id, which gets no other skins); any
// other piece gets only the latter, in its own colours. There is no "default" skin: a slot that no chosen piece
// fills draws nothing.
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonFile.h"
#include "tools/art/BakeConfig.h"
#include "tools/art/LayerBake.h"

namespace glimmora {

struct BakedPieceLayer {
  std::string layer;  // the rig layer it draws on
  BakedLayer baked;
};

struct BakedPiece {
  std::string slot;
  int id = 0;
  bool recolourable = false;
  int defaultColour = 0;  // of a recolourable piece
  std::vector<BakedPieceLayer> layers;
};

// The slot that shows the colour mask of `layer`.
std::string ColourSlotName(const std::string& layer);

SkeletonFile BuildSkeleton(const BakeConfig& config, const std::vector<BakedPiece>& pieces);

}  // namespace glimmora
