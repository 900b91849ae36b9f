#pragma once
// What the baker reads besides the pieces: the rig (content/character/rig.json) and the colour
// sets (content/character/palettes.json).
//
// rig.json places everything on the shared 1080×1620 artboard, in artboard pixels (x to the
// right, y down): bones with their setup positions, the layers in drawing order (back to
// front) with the bone each hangs on and the outfit slot whose pieces draw on it, and for each
// slot its default layer (the layer of a piece without layer groups), its palette and the scale
// its pictures are stored at. The skeleton's origin is the artboard point "origin"; skeleton
// units are artboard pixels with y up. Animations are written in the skeleton file's own form.
//
// palettes.json maps a palette name (a slot name) to its swatches, "#rrggbb", in palette order.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Json.h"
#include "engine/skeleton/SkeletonFile.h"
#include "tools/art/MarkerColours.h"

namespace glimmora {

struct ArtboardRecord {
  int width = 1080;
  int height = 1620;
};
GLIMMORA_RECORD(ArtboardRecord, width, height)

struct ArtPointRecord {
  float x = 0, y = 0;
};
GLIMMORA_RECORD(ArtPointRecord, x, y)

struct MarkerShadingRecord {
  std::string shadeOfWhite = "#ffffff";
  std::string highlightOnBlack = "#000000";
};
GLIMMORA_RECORD(MarkerShadingRecord, shadeOfWhite, highlightOnBlack)

struct RigBoneRecord {
  std::string name{};
  std::string parent{};  // empty for the root
  float x = 0, y = 0;    // artboard pixels
};
GLIMMORA_RECORD(RigBoneRecord, name, parent, x, y)

struct RigLayerRecord {
  std::string name{};
  std::string slot{};
  std::string bone{};
};
GLIMMORA_RECORD(RigLayerRecord, name, slot, bone)

struct RigSlotRecord {
  std::string name{};
  std::string defaultLayer{};  // empty: the layer named like the slot
  std::string palette{};       // empty: the palette named like the slot, if there is one
  float pictureScale = 1;      // stored picture pixels per artboard pixel
  bool thumbnailIcon = false;  // the icon shows the artboard's middle square (backgrounds)
  // The pieces are often mirrored pairs (eyebrows, cheeks): the icon shows what a piece draws on
  // the viewer's left of the origin (all of it when it draws nothing there), larger than the thin
  // pair would be.
  bool iconOneSide = false;
  float iconMaxZoom = 3;  // the most a small piece is enlarged in its icon (tiny noses need more)
  // Piece n is drawn in colour n of the palette and has no other colours (the skin tones, which
  // the hands follow by skin id).
  bool colourFromId = false;
};
GLIMMORA_RECORD(RigSlotRecord, name, defaultLayer, palette, pictureScale, thumbnailIcon, iconOneSide, iconMaxZoom,
                colourFromId)

struct RigFile {
  ArtboardRecord artboard{};
  ArtPointRecord origin{};
  MarkerShadingRecord shading{};
  int colourMaskReduction = 1;  // colour masks are stored at 1/n of their layer's picture scale
  std::vector<RigBoneRecord> bones{};
  std::vector<RigLayerRecord> layers{};
  std::vector<RigSlotRecord> slots{};
  std::vector<AnimationRecord> animations{};
};
GLIMMORA_RECORD(RigFile, artboard, origin, shading, colourMaskReduction, bones, layers, slots, animations)

class BakeConfig {
 public:
  // Reads both files from the character folder; none, with error lines, when either is missing,
  // malformed or inconsistent (a layer on an unknown slot or bone, a bad colour).
  static std::optional<BakeConfig> Load(const std::filesystem::path& characterDir);

  const RigFile& Rig() const { return rig; }
  const MarkerShading& Shading() const { return shading; }
  const RigSlotRecord* FindSlot(std::string_view slot) const;
  // The layer a piece of `slot` draws a group named `group` on (the default layer for an empty
  // group name); none when that layer does not exist or belongs to another slot.
  const RigLayerRecord* LayerFor(std::string_view slot, std::string_view group) const;
  // The swatches that colour `slot`'s pieces; empty when the slot has no palette.
  const std::vector<Rgb>& PaletteOf(std::string_view slot) const;
  // Whether the pieces of `slot` are tinted at run time (so its layers get a colour slot).
  bool HasPalette(std::string_view slot) const { return !PaletteOf(slot).empty(); }

 private:
  bool Check() const;

  RigFile rig;
  MarkerShading shading;
  std::map<std::string, std::vector<Rgb>, std::less<>> palettes;
};

}  // namespace glimmora
