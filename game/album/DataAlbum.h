#pragma once
// The whole album as it is stored: every saved avatar, oldest first. An entry's position is its
// index for good (its preview file is named after it), so deleting empties an entry in place
// instead of removing it.
#include <vector>

#include "engine/io/Json.h"
#include "game/core/DataItemAlbum.h"

namespace glimmora {

struct DataAlbum {
  std::vector<DataItemAlbum> dataItemsAlbum;

  friend bool operator==(const DataAlbum&, const DataAlbum&) = default;
};
GLIMMORA_RECORD(DataAlbum, dataItemsAlbum)

}  // namespace glimmora
