/*
 * Turns the rig's absolute artboard positions into a skeleton file whose bones are relative to
 * their parents and whose pictures are relative to their bones. BuildSkeleton works in passes:
 * bones fill boneAt, layers fill layerBone from it and emit the slots, then the pieces look up
 * their layer's bone to place attachments in skins. ColourSlotName ties the passes together, since
 * a skin's mask attachment must name the same slot that the layer pass made.
 */
#include "tools/art/SkeletonBuild.h"

#include <map>

namespace glimmora {
namespace {

// Skeleton space: x to the right and y up from the rig's origin, in artboard pixels.
Vec2 ToSkeleton(const RigFile& rig, float x, float y) { return {x - rig.origin.x, rig.origin.y - y}; }

AttachmentRecord Attach(const std::string& slot, const BakedPicture& picture, Vec2 bone, const RigFile& rig,
                        const std::string& color) {
  // An attachment is placed by its centre, with y up: for origin (100, 200), a 40 × 20 place at
  // (90, 150) has its centre at (110, 160), which becomes (10, 40) before the bone's position is
  // taken off.
  const Vec2 centre =
      ToSkeleton(rig, picture.place.x + picture.place.width / 2, picture.place.y + picture.place.height / 2);
  return {.slot = slot,
          .key = slot,
          .name = picture.name,
          .picture = picture.picture,
          .x = centre.x - bone.x,
          .y = centre.y - bone.y,
          .width = picture.place.width,
          .height = picture.place.height,
          .color = color};
}

}  // namespace

std::string ColourSlotName(const std::string& layer) { return layer + "Colour"; }

SkeletonFile BuildSkeleton(const BakeConfig& config, const std::vector<BakedPiece>& pieces) {
  const RigFile& rig = config.Rig();
  SkeletonFile file;
  std::map<std::string, Vec2> boneAt;  // each bone's setup position in skeleton space
  for (const RigBoneRecord& bone : rig.bones) {
    const Vec2 at = ToSkeleton(rig, bone.x, bone.y);
    // Parents must come before their children in the rig: operator[] gives (0, 0) for a name not
    // yet stored, and the child's offset would then be measured from the origin.
    const Vec2 parent = bone.parent.empty() ? Vec2{} : boneAt[bone.parent];
    boneAt[bone.name] = at;
    file.bones.push_back({.name = bone.name, .parent = bone.parent, .x = at.x - parent.x, .y = at.y - parent.y});
  }
  std::map<std::string, Vec2> layerBone;
  for (const RigLayerRecord& layer : rig.layers) {
    layerBone[layer.name] = boneAt[layer.bone];
    if (config.HasPalette(layer.slot)) {
      const std::string colourSlot = ColourSlotName(layer.name);
      file.slots.push_back({.name = colourSlot, .bone = layer.bone, .attachment = colourSlot});
    }
    file.slots.push_back({.name = layer.name, .bone = layer.bone, .attachment = layer.name});
  }

  for (const BakedPiece& piece : pieces) {
    const std::string name = piece.slot + "_" + std::to_string(piece.id);
    const std::string prefix = piece.slot + "/" + name + "/" + name;
    // One skin per colour (the swatch tints the mask); none: the piece's own colours.
    auto skinFor = [&](const std::string& skinName, const std::string& tint) {
      SkinRecord skin{.name = skinName};
      for (const BakedPieceLayer& layer : piece.layers) {
        const Vec2 bone = layerBone[layer.layer];
        if (layer.baked.colour) {
          skin.attachments.push_back(Attach(ColourSlotName(layer.layer), *layer.baked.colour, bone, rig, tint));
        }
        if (layer.baked.ink) skin.attachments.push_back(Attach(layer.layer, *layer.baked.ink, bone, rig, "ffffffff"));
      }
      return skin;
    };
    const std::vector<Rgb>& palette = config.PaletteOf(piece.slot);
    if (piece.recolourable) {
      // A slot coloured by id skips this loop and gets the plain name only; otherwise a palette of
      // 3 gives the suffixes _0, _1 and _2 ahead of it.
      for (std::size_t c = 0; !config.FindSlot(piece.slot)->colourFromId && c < palette.size(); ++c) {
        file.skins.push_back(skinFor(prefix + "_" + std::to_string(c), SkeletonHex(palette[c])));
      }
      file.skins.push_back(skinFor(prefix, SkeletonHex(palette[static_cast<std::size_t>(piece.defaultColour)])));
    } else {
      file.skins.push_back(skinFor(prefix, "ffffffff"));
    }
  }
  file.animations = rig.animations;
  return file;
}

}  // namespace glimmora
