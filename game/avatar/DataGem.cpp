/*
 * Keeps two integer totals in the preference store; a gem write hands the store the new total
 * before publishing it and flushes last, while a star write only stores and flushes.
 */
#include "game/avatar/DataGem.h"

#include "engine/io/PrefsStore.h"
#include "game/core/RxManager.h"

namespace glimmora {

int DataGem::GEM() { return PrefsStore::Main().GetInt(KEY_DATA_GEM, dataGemDefault); }

void DataGem::GEM(int value) {
  PrefsStore& prefs = PrefsStore::Main();
  prefs.SetInt(KEY_DATA_GEM, value);
  RxManager::UpdateGem.Publish(value);
  prefs.Flush();
}

int DataGem::STAR() { return PrefsStore::Main().GetInt(KEY_DATA_STAR, 0); }

void DataGem::STAR(int value) {
  PrefsStore& prefs = PrefsStore::Main();
  prefs.SetInt(KEY_DATA_STAR, value);
  prefs.Flush();
}

}  // namespace glimmora
