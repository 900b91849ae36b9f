#pragma once
// The short text keys the ownership records use for a piece, and the record texts made of them.
// Two layouts exist and each record keeps its own:
//   NameIdKey "#hair_12": bought and countdown records
//   IdNameKey "#12_hair": unlock records
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/DataItemCharacter.h"

namespace glimmora {

std::string NameIdKey(TypeItem typeItem, int idItem);
std::string IdNameKey(TypeItem typeItem, int idItem);

// The piece a key names (idColor -1), or none when the text is not a key of that layout with a
// known slot name and a non-negative decimal id.
std::optional<DataItemCharacter> ParseNameIdKey(std::string_view key);
std::optional<DataItemCharacter> ParseIdNameKey(std::string_view key);

// The entries of a record text cut at `separator`, blanks trimmed, empty entries skipped.
std::vector<std::string_view> SplitEntries(std::string_view text, char separator);

// True when one of the entries of `text` is exactly `key`.
bool HasEntry(std::string_view text, char separator, std::string_view key);

// The pieces named by the entries of `text`; each entry that names none is logged as an error
// line naming `recordName`, and skipped.
using ParseKeyFn = std::optional<DataItemCharacter> (*)(std::string_view);
Outfit ParseEntries(std::string_view text, char separator, ParseKeyFn parseKey, std::string_view recordName);

}  // namespace glimmora
