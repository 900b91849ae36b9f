#pragma once
// The speakers of the story dialogues, stored as their numbers in the scene files.
#include <array>
#include <string_view>

namespace glimmora {

enum class TypeCharacter { Player, FezEdward, Lucy, Kate, Leila, Nana, Singer, Cela, Annet, Vivian, StoreKeeper };

inline constexpr int kTypeCharacterCount = 11;

// The speaker's name as written in the enumeration ("StoreKeeper"); empty for a number outside it.
constexpr std::string_view TypeCharacterName(TypeCharacter type) {
  constexpr std::array<std::string_view, kTypeCharacterCount> kNames{
      "Player", "FezEdward", "Lucy", "Kate", "Leila", "Nana", "Singer", "Cela", "Annet", "Vivian", "StoreKeeper"};
  const int index = static_cast<int>(type);
  return index >= 0 && index < kTypeCharacterCount ? kNames[static_cast<std::size_t>(index)] : std::string_view{};
}

}  // namespace glimmora
