#pragma once
// The ten style categories a piece scores in, stored as their numbers.
#include <array>
#include <string_view>

namespace glimmora {

enum class TypePoint {
  Simple = 0,
  Refined,
  Mature,
  Adorable,
  Refreshing,
  Warm,
  Elegant,
  Energetic,
  Sexy,
  Innocent,
};

inline constexpr int kTypePointCount = 10;

inline constexpr std::array<std::string_view, kTypePointCount> kTypePointNames{
    "Simple", "Refined", "Mature", "Adorable", "Refreshing", "Warm", "Elegant", "Energetic", "Sexy", "Innocent",
};

constexpr std::string_view TypePointName(TypePoint type) { return kTypePointNames[static_cast<int>(type)]; }

}  // namespace glimmora
