/*
 * Restores the home avatar from the preferences, or falls back to the default outfit, then follows
 * published albums and stores each one. The outfit exists twice: as the worn list, which
 * GameManager shares, and as the copy inside the album record, which is what gets written.
 */
#include "game/avatar/CharacterHome.h"

#include "engine/core/Log.h"
#include "engine/io/PrefsStore.h"
#include "game/core/GameManager.h"
#include "game/core/RxManager.h"

namespace glimmora {

void CharacterHome::OnCharacterCreate() {
  Load();
  // GameManager holds the same list object, not a copy. Adopt replaces the list, so it has to hand
  // over the new one again.
  if (GameManager* game = GameManager::Instance()) game->dataItemHome = dataItemCharacters;
  ChangeSkin();
  SwipeByValue(dataItemHome.rotate);
  RxManager::SaveAvatar.Subscribe(*this, [this](const DataItemAlbum& album) { Adopt(album); });
}

void CharacterHome::Load() {
  const PrefsStore& prefs = PrefsStore::Main();
  if (prefs.HasKey(KEY_DATA_ITEM_CHARACTER_HOME)) {
    JsonResult<DataItemAlbum> stored = FromJson<DataItemAlbum>(prefs.GetString(KEY_DATA_ITEM_CHARACTER_HOME));
    if (stored) {
      dataItemHome = std::move(stored.Value());
      dataItemCharacters = std::make_shared<Outfit>(dataItemHome.dataItems);
      return;
    }
    // The stored text stays under its key until the next avatar is published.
    Log::Error(std::string("CharacterHome: ") + KEY_DATA_ITEM_CHARACTER_HOME + " unreadable (" + stored.Error() +
               "); showing the default outfit");
  }
  CreateData();
  dataItemHome = DataItemAlbum{};
  dataItemHome.nameItem = "New Avatar";
}

void CharacterHome::Adopt(const DataItemAlbum& album) {
  dataItemHome = album;
  dataItemCharacters = std::make_shared<Outfit>(album.dataItems);
  ChangeSkin();
  SwipeByValue(album.rotate);
  if (GameManager* game = GameManager::Instance()) game->dataItemHome = dataItemCharacters;
  Save();
}

void CharacterHome::Save() {
  // The worn list is copied back into the record first, so the stored text matches what is on
  // screen.
  dataItemHome.dataItems = *dataItemCharacters;
  PrefsStore& prefs = PrefsStore::Main();
  prefs.SetString(KEY_DATA_ITEM_CHARACTER_HOME, ToJson(dataItemHome));
  prefs.Flush();
}

}  // namespace glimmora
