/*
 * Turns pieces into short text keys and back, and reads record texts made of such keys. Both
 * parsers cut the key with SplitKey and differ only in which half they pass to MakePiece as the
 * name and which as the id. ParseEntries runs the given parser over what SplitEntries yields,
 * while HasEntry compares those entries as plain text.
 */
#include "game/avatar/PieceKey.h"

#include <charconv>

#include "engine/core/Log.h"

namespace glimmora {
namespace {

// The leading digit test shuts out "-5", which from_chars would accept. The whole text must be
// consumed, so "12x" fails, as does a number too large for int; "007" passes as 7.
std::optional<int> ParseId(std::string_view text) {
  int id = 0;
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return id;
}

// Splits "#" + first + "_" + second; slot names hold no underscore, so the first one divides.
bool SplitKey(std::string_view key, std::string_view& first, std::string_view& second) {
  if (key.size() < 2 || key.front() != '#') return false;
  const std::size_t underscore = key.find('_');
  if (underscore == std::string_view::npos) return false;
  // In "#hair_12" the underscore is at 5, so the first part is the 4 characters from position 1,
  // "hair", and the second is "12".
  first = key.substr(1, underscore - 1);
  second = key.substr(underscore + 1);
  return true;
}

std::optional<DataItemCharacter> MakePiece(std::string_view name, std::string_view id) {
  const std::optional<TypeItem> typeItem = TypeItemFromName(name);
  const std::optional<int> idItem = ParseId(id);
  if (!typeItem || !idItem) return std::nullopt;
  return DataItemCharacter{*typeItem, *idItem, -1};
}

}  // namespace

std::string NameIdKey(TypeItem typeItem, int idItem) {
  return "#" + std::string(TypeItemName(typeItem)) + "_" + std::to_string(idItem);
}

std::string IdNameKey(TypeItem typeItem, int idItem) {
  return "#" + std::to_string(idItem) + "_" + std::string(TypeItemName(typeItem));
}

std::optional<DataItemCharacter> ParseNameIdKey(std::string_view key) {
  std::string_view name, id;
  if (!SplitKey(key, name, id)) return std::nullopt;
  return MakePiece(name, id);
}

std::optional<DataItemCharacter> ParseIdNameKey(std::string_view key) {
  std::string_view id, name;
  if (!SplitKey(key, id, name)) return std::nullopt;
  return MakePiece(name, id);
}

// The entries are views into `text`, so its characters must outlive them.
std::vector<std::string_view> SplitEntries(std::string_view text, char separator) {
  std::vector<std::string_view> entries;
  while (!text.empty()) {
    const std::size_t cut = text.find(separator);
    std::string_view entry = text.substr(0, cut);
    text = cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1);
    const std::size_t begin = entry.find_first_not_of(' ');
    // Cutting " #hair_12 #shirt_3" at blanks gives an empty piece before the first separator; it
    // is dropped here.
    if (begin == std::string_view::npos) continue;
    entry = entry.substr(begin, entry.find_last_not_of(' ') - begin + 1);
    entries.push_back(entry);
  }
  return entries;
}

bool HasEntry(std::string_view text, char separator, std::string_view key) {
  for (std::string_view entry : SplitEntries(text, separator)) {
    if (entry == key) return true;
  }
  return false;
}

// A key that occurs twice gives two pieces, in text order.
Outfit ParseEntries(std::string_view text, char separator, ParseKeyFn parseKey, std::string_view recordName) {
  Outfit pieces;
  for (std::string_view entry : SplitEntries(text, separator)) {
    if (std::optional<DataItemCharacter> piece = parseKey(entry)) {
      pieces.push_back(*piece);
    } else {
      Log::Error(std::string(recordName) + ": \"" + std::string(entry) + "\" names no piece, skipped");
    }
  }
  return pieces;
}

}  // namespace glimmora
