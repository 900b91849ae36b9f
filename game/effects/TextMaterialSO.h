#pragma once
// A shared text outline style, authored as a record under SO_DATA (load it with
// AssetLoader::LoadRecord<TextMaterialSO>). Thickness and dilation are in outline units, a
// tenth of the font size each (see OutlineStyle).
#include "engine/io/Json.h"
#include "game/effects/Color32.h"

namespace glimmora {

struct TextMaterialSO {
  Color32 OutlineColor;  // opaque black unless authored
  float OutlineThickness = 0;
  float FaceDilate = 0;

  friend bool operator==(const TextMaterialSO&, const TextMaterialSO&) = default;
};
GLIMMORA_RECORD(TextMaterialSO, OutlineColor, OutlineThickness, FaceDilate)

}  // namespace glimmora
