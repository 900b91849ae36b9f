/*
 * Reads rig.json and palettes.json into one BakeConfig and answers questions about its slots,
 * layers and palettes. Load parses both files first and then runs Check, which compares them with
 * each other; a fault at either stage leaves the caller with no config. The lookups search by
 * name, and both LayerFor and PaletteOf start from the slot's record.
 */
#include "tools/art/BakeConfig.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace glimmora {
namespace {

// PaletteOf returns a reference, so its empty answer needs an object that outlives the call.
const std::vector<Rgb> kNoPalette;

std::optional<std::map<std::string, std::vector<Rgb>, std::less<>>> ReadPalettes(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadTextFile(file);
  if (!text) return std::nullopt;
  // With exceptions turned off, malformed text gives a discarded value, which is not an object and
  // so takes the same error path.
  const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) {
    Log::Error(file.string() + ": expected an object of palettes");
    return std::nullopt;
  }
  std::map<std::string, std::vector<Rgb>, std::less<>> palettes;
  for (const auto& [name, swatches] : json.items()) {
    if (!swatches.is_array()) {
      Log::Error(file.string() + ": palette '" + name + "' is not a list");
      return std::nullopt;
    }
    std::vector<Rgb>& palette = palettes[name];
    for (const nlohmann::json& swatch : swatches) {
      // Reading a number or null as a string would throw, hence the type test before it.
      const std::optional<Rgb> colour = swatch.is_string() ? ParseRgb(swatch.get<std::string>()) : std::nullopt;
      if (!colour) {
        Log::Error(file.string() + ": palette '" + name + "' has " + swatch.dump() + ", not \"#rrggbb\"");
        return std::nullopt;
      }
      palette.push_back(*colour);
    }
  }
  return palettes;
}

}  // namespace

std::optional<BakeConfig> BakeConfig::Load(const std::filesystem::path& characterDir) {
  BakeConfig config;
  const std::filesystem::path rigFile = characterDir / "rig.json";
  const std::optional<std::string> rigText = ReadTextFile(rigFile);
  if (!rigText) return std::nullopt;
  JsonResult<RigFile> rig = FromJson<RigFile>(*rigText);
  if (!rig) {
    Log::Error(rigFile.string() + ": " + rig.Error());
    return std::nullopt;
  }
  config.rig = std::move(rig.Value());
  const std::optional<Rgb> shade = ParseRgb(config.rig.shading.shadeOfWhite);
  const std::optional<Rgb> light = ParseRgb(config.rig.shading.highlightOnBlack);
  if (!shade || !light) {
    Log::Error(rigFile.string() + ": the shading colours must be \"#rrggbb\"");
    return std::nullopt;
  }
  config.shading = {*shade, *light};
  auto palettes = ReadPalettes(characterDir / "palettes.json");
  if (!palettes) return std::nullopt;
  config.palettes = std::move(*palettes);
  // Has to come after the palettes are stored, since slots are checked against them.
  if (!config.Check()) return std::nullopt;
  return config;
}

bool BakeConfig::Check() const {
  bool ok = true;
  // Faults are noted rather than ending the check, so one run can report several.
  auto fail = [&](const std::string& text) {
    Log::Error("rig.json: " + text);
    ok = false;
  };
  std::vector<std::string> bones;
  for (const RigBoneRecord& bone : rig.bones) {
    // A bone joins the list after its own test, so order matters: a child listed above its parent
    // is refused.
    if (!bone.parent.empty() && std::find(bones.begin(), bones.end(), bone.parent) == bones.end()) {
      fail("bone '" + bone.name + "' has parent '" + bone.parent + "', which is not listed before it");
    }
    bones.push_back(bone.name);
  }
  for (const RigLayerRecord& layer : rig.layers) {
    if (!FindSlot(layer.slot)) fail("layer '" + layer.name + "' belongs to unknown slot '" + layer.slot + "'");
    if (std::find(bones.begin(), bones.end(), layer.bone) == bones.end()) {
      fail("layer '" + layer.name + "' hangs on unknown bone '" + layer.bone + "'");
    }
  }
  if (rig.colourMaskReduction < 1 || rig.colourMaskReduction > 8) fail("colourMaskReduction must be 1 to 8");
  for (const RigSlotRecord& slot : rig.slots) {
    // An empty group asks for the default layer, so this also fails when that layer exists but
    // belongs to another slot.
    if (!LayerFor(slot.name, "")) fail("slot '" + slot.name + "' has no default layer of its own");
    // A slot that names no palette may go without: PaletteOf then tries the slot's own name and
    // returns an empty list if there is none.
    if (!slot.palette.empty() && !palettes.contains(slot.palette)) {
      fail("slot '" + slot.name + "' uses palette '" + slot.palette + "', which palettes.json lacks");
    }
    if (slot.pictureScale <= 0 || slot.pictureScale > 1)
      fail("slot '" + slot.name + "' needs a picture scale in (0, 1]");
    if (slot.iconMaxZoom <= 0) fail("slot '" + slot.name + "' needs a positive iconMaxZoom");
  }
  return ok;
}

const RigSlotRecord* BakeConfig::FindSlot(std::string_view slot) const {
  const auto found =
      std::find_if(rig.slots.begin(), rig.slots.end(), [&](const RigSlotRecord& s) { return s.name == slot; });
  // Points into this config's own list, so it is valid as long as that list is left in place.
  return found == rig.slots.end() ? nullptr : &*found;
}

const RigLayerRecord* BakeConfig::LayerFor(std::string_view slot, std::string_view group) const {
  const RigSlotRecord* slotRecord = FindSlot(slot);
  if (!slotRecord) return nullptr;
  std::string_view name = group;
  if (name.empty()) name = slotRecord->defaultLayer.empty() ? slotRecord->name : slotRecord->defaultLayer;
  for (const RigLayerRecord& layer : rig.layers) {
    // The first layer with the name settles it: if layer "hat" belongs to slot "head", asking for
    // it from slot "face" gives null at once.
    if (layer.name == name) return layer.slot == slot ? &layer : nullptr;
  }
  return nullptr;
}

const std::vector<Rgb>& BakeConfig::PaletteOf(std::string_view slot) const {
  const RigSlotRecord* slotRecord = FindSlot(slot);
  if (!slotRecord) return kNoPalette;
  const auto found = palettes.find(slotRecord->palette.empty() ? slotRecord->name : slotRecord->palette);
  return found == palettes.end() ? kNoPalette : found->second;
}

}  // namespace glimmora
