/*
 * Keeps bought pieces as one growing text in the preference store, and answers ownership by
 * splitting that text into entries.
 */
#include "game/avatar/DataItemBuy.h"

#include "engine/io/PrefsStore.h"
#include "game/avatar/PieceKey.h"

namespace glimmora {

// The reference is to _DATABUY, which the next call overwrites, so copy the text to keep it.
const std::string& DataItemBuy::DATABUY() {
  _DATABUY = PrefsStore::Main().GetString(KEY_DATA_ITEM_BUY);
  return _DATABUY;
}

void DataItemBuy::AddNewItem(TypeItem typeItem, int idItem) {
  PrefsStore& prefs = PrefsStore::Main();
  prefs.SetString(KEY_DATA_ITEM_BUY, DATABUY() + " " + NameIdKey(typeItem, idItem));
  prefs.Flush();
}

bool DataItemBuy::CheckItemIsBought(TypeItem typeItem, int idItem) {
  return HasEntry(DATABUY(), ' ', NameIdKey(typeItem, idItem));
}

Outfit DataItemBuy::ListItemBought() { return ParseEntries(DATABUY(), ' ', ParseNameIdKey, KEY_DATA_ITEM_BUY); }

}  // namespace glimmora
