#pragma once
// The slots' colour sets, each loaded once from "SO_DATA/DataColor/DataColor_<slot>" and then
// shared: a colour set is known by its address, so the editor's tabs and its remembered colours
// meet on the same object.
#include "game/avatar/SO_DataColor.h"
#include "game/core/TypeItem.h"

namespace glimmora {

// None when the slot has no colour set.
const SO_DataColor* LoadDataColor(TypeItem typeItem);

}  // namespace glimmora
