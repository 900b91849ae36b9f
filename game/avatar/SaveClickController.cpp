/*
 * Keeps two memories, slot to piece and colour set to colour index, which an outfit fills
 * together. Colours are filed under the set's address, so slots that load the same set share one
 * remembered colour.
 */
#include "game/avatar/SaveClickController.h"

#include "game/avatar/DataColorAssets.h"
#include "game/avatar/DataItemManager.h"

namespace glimmora {

int SaveClickController::GetIdButtonClick(TypeItem typeItem) const {
  if (const auto found = SaveIdButtonClick.find(typeItem); found != SaveIdButtonClick.end()) return found->second;
  return DataItemManager::CheckButtonHaveDefaultItem(typeItem) ? 0 : -1;
}

void SaveClickController::SaveButtonClick(const SO_DataColor* dataColor, int id) {
  if (dataColor) SaveIdButtonColorClick[dataColor] = id;
}

int SaveClickController::GetIdButtonClick(const SO_DataColor* dataColor) const {
  if (!dataColor) return 0;
  const auto found = SaveIdButtonColorClick.find(dataColor);
  return found == SaveIdButtonColorClick.end() ? 0 : found->second;
}

void SaveClickController::SaveButtonClick(const Outfit& dataItemCharacter) {
  for (const DataItemCharacter& entry : dataItemCharacter) {
    // An idItem of -1 is stored like any other id, so a slot the outfit leaves empty reads back as
    // -1, not as the default piece.
    SaveButtonClick(entry.typeItem, entry.idItem);
    SaveButtonClickColor(entry.typeItem, entry.idColor);
  }
}

void SaveClickController::SaveButtonClickColor(TypeItem typeItem, int idColor) {
  // -1 means no colour variant, and the set then keeps the colour remembered before.
  if (idColor == -1) return;
  SaveButtonClick(LoadDataColor(typeItem), idColor);
}

void SaveClickController::Reset() {
  SaveIdButtonClick.clear();
  SaveIdButtonColorClick.clear();
}

}  // namespace glimmora
