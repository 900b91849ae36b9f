#pragma once
// One saved avatar: its outfit, its name, whether it is new, and how it faces (0 or 180: the
// avatar turned about the vertical axis). An entry whose outfit is empty is a deleted one.
#include <string>

#include "engine/io/Json.h"
#include "game/core/DataItemCharacter.h"

namespace glimmora {

struct DataItemAlbum {
  Outfit dataItems;
  std::string nameItem;  // "New Avatar" when the album saves a new entry
  bool isNew = false;     // set on every entry the album saves; nothing reads it
  int rotate = 0;

  friend bool operator==(const DataItemAlbum&, const DataItemAlbum&) = default;
};
GLIMMORA_RECORD(DataItemAlbum, dataItems, nameItem, isNew, rotate)

}  // namespace glimmora
