#pragma once
// The twenty outfit slots. Stored as the number; written into skin names, item keys and asset
// paths by the exact, case-sensitive name (eyeL, not EyeL).
#include <array>
#include <optional>
#include <string_view>

namespace glimmora {

enum class TypeItem {
  skin = 0,
  hair,
  eyeL,
  eyeR,
  nose,
  mouth,
  eyebrow,
  cheek,
  shirt,
  facedecor,
  glasses,
  earring,
  necklace,
  accessory,
  handL,
  handR,
  wings,
  bgbase,
  bggrad,
  bgstory,
};

inline constexpr int kTypeItemCount = 20;

inline constexpr std::array<std::string_view, kTypeItemCount> kTypeItemNames{
    "skin",    "hair",     "eyeL",     "eyeR",      "nose",  "mouth", "eyebrow", "cheek",  "shirt",  "facedecor",
    "glasses", "earring",  "necklace", "accessory", "handL", "handR", "wings",   "bgbase", "bggrad", "bgstory",
};

constexpr std::string_view TypeItemName(TypeItem type) { return kTypeItemNames[static_cast<int>(type)]; }

constexpr std::optional<TypeItem> TypeItemFromName(std::string_view name) {
  for (int i = 0; i < kTypeItemCount; ++i) {
    if (kTypeItemNames[static_cast<std::size_t>(i)] == name) return static_cast<TypeItem>(i);
  }
  return std::nullopt;
}

}  // namespace glimmora
