/*
 * Records reward unlocks in two texts of piece keys, one for pieces unlocked and one for those
 * tapped. Unlocking or tapping a piece appends its key and stores both texts straight away, and
 * the queries look the key up in them. LoadData has to run before the first such change, because
 * SaveData replaces both stored texts with what is in memory.
 */
#include "game/avatar/UnlockItemManager.h"

#include "engine/core/Log.h"
#include "engine/io/PrefsStore.h"
#include "game/avatar/PieceKey.h"

namespace glimmora {
namespace {

constexpr char kSeparator = ';';
// Has to begin with kSeparator, the character handed to each lookup and parse of these texts.
constexpr const char* kEntryEnd = "; ";

}  // namespace

void UnlockItemManager::LoadData() {
  const PrefsStore& prefs = PrefsStore::Main();
  if (prefs.HasKey(KEY_DATA_UNLOCK_ITEM)) ListItemsUnlocked = prefs.GetString(KEY_DATA_UNLOCK_ITEM);
  if (prefs.HasKey(KEY_DATA_USE_UNLOCK_ITEM)) ListUseUnlockItem = prefs.GetString(KEY_DATA_USE_UNLOCK_ITEM);
  // Only to report damaged entries; the texts are kept as stored.
  ParseEntries(ListItemsUnlocked, kSeparator, ParseIdNameKey, KEY_DATA_UNLOCK_ITEM);
  ParseEntries(ListUseUnlockItem, kSeparator, ParseIdNameKey, KEY_DATA_USE_UNLOCK_ITEM);
}

void UnlockItemManager::SaveData() {
  PrefsStore& prefs = PrefsStore::Main();
  prefs.SetString(KEY_DATA_UNLOCK_ITEM, ListItemsUnlocked);
  prefs.SetString(KEY_DATA_USE_UNLOCK_ITEM, ListUseUnlockItem);
  prefs.Flush();
}

void UnlockItemManager::UnlockNewItem(const DataItemUnlock& dataItemUnlock) {
  AppendPieces(dataItemUnlock);
  SaveData();
}

void UnlockItemManager::UnlockNewItem(const std::vector<DataItemUnlock>& ListDataItemUnlock) {
  for (const DataItemUnlock& dataItemUnlock : ListDataItemUnlock) AppendPieces(dataItemUnlock);
  SaveData();
}

void UnlockItemManager::AppendPieces(const DataItemUnlock& dataItemUnlock) {
  for (const DataItemCharacter& piece : dataItemUnlock.ListItemsUnlock) {
    ListItemsUnlocked += IdNameKey(piece.typeItem, piece.idItem) + kEntryEnd;
  }
}

bool UnlockItemManager::CheckItemIsUnlock(TypeItem typeItem, int id) const {
  const LimitReward* limit = dataIDReward.Find(typeItem);
  if (!limit) {
    Log::Error("No reward range for slot " + std::string(TypeItemName(typeItem)));
    return true;
  }
  // An idMax of -1 marks a slot without locked ids. Both ends of the range are inclusive: with 10
  // to 20, ids 9 and 21 pass here, while 10 and 20 need an entry in the unlocked list.
  if (limit->idMax == -1 || id < limit->idMin || id > limit->idMax) return true;
  return HasEntry(ListItemsUnlocked, kSeparator, IdNameKey(typeItem, id));
}

bool UnlockItemManager::CheckItemNew(TypeItem typeItem, int id) const {
  const std::string key = IdNameKey(typeItem, id);
  // Tapping leaves the key in the unlocked list, so the tapped list has to be able to overrule it.
  if (HasEntry(ListUseUnlockItem, kSeparator, key)) return false;
  return HasEntry(ListItemsUnlocked, kSeparator, key);
}

void UnlockItemManager::UseNewUnlockItem(TypeItem typeItem, int id) {
  const std::string key = IdNameKey(typeItem, id);
  // Keeps the tapped list to pieces that are also in the unlocked list.
  if (!HasEntry(ListItemsUnlocked, kSeparator, key)) return;
  ListUseUnlockItem += key + kEntryEnd;
  SaveData();
}

Outfit UnlockItemManager::ListItemUnlock() const {
  return ParseEntries(ListItemsUnlocked, kSeparator, ParseIdNameKey, KEY_DATA_UNLOCK_ITEM);
}

}  // namespace glimmora
