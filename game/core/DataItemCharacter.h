#pragma once
// One chosen piece of an outfit, and the outfit itself. Stored as
// {"typeItem":1,"idItem":4,"idColor":2}; an outfit is a JSON array of these.
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "game/core/TypeItem.h"

namespace glimmora {

struct DataItemCharacter {
  TypeItem typeItem = TypeItem::skin;
  int idItem = -1;   // -1: no piece in this slot
  int idColor = -1;  // -1: no colour variant

  friend bool operator==(const DataItemCharacter&, const DataItemCharacter&) = default;
};
GLIMMORA_RECORD(DataItemCharacter, typeItem, idItem, idColor)

// Why a stored piece cannot be worn: a slot number outside the twenty slots, or an id below -1.
// Reading an outfit drops such a piece, so nothing downstream indexes a table with it.
std::string GlimmoraRecordCheck(const DataItemCharacter& piece);

// An outfit: one entry per slot, in the order of the default outfit.
using Outfit = std::vector<DataItemCharacter>;
// Views that share an outfit share the list object itself: a view that empties or edits it is
// seen by every other holder.
using OutfitRef = std::shared_ptr<Outfit>;

}  // namespace glimmora
