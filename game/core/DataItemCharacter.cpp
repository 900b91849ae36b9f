/*
 * Tests a stored piece's slot, then its item, then its colour, and returns the first problem as
 * text, or an empty string when all three pass.
 */
#include "game/core/DataItemCharacter.h"

namespace glimmora {

std::string GlimmoraRecordCheck(const DataItemCharacter& piece) {
  const int slot = static_cast<int>(piece.typeItem);
  if (slot < 0 || slot >= kTypeItemCount) return "typeItem " + std::to_string(slot) + " is not an outfit slot";
  if (piece.idItem < -1) return "idItem " + std::to_string(piece.idItem) + " is not a piece";
  if (piece.idColor < -1) return "idColor " + std::to_string(piece.idColor) + " is not a colour";
  return {};
}

}  // namespace glimmora
