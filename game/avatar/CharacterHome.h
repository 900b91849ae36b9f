#pragma once
// The avatar on the home screen. It remembers its outfit, name and turn between runs under
// KEY_DATA_ITEM_CHARACTER_HOME and takes on every avatar published on RxManager::SaveAvatar (a
// newly saved album entry, or one chosen as the home avatar). The key is first written when the
// first avatar is published; until then the default outfit shows.
#include "game/avatar/Character.h"
#include "game/core/DataItemAlbum.h"

namespace glimmora {

class CharacterHome : public Character {
 public:
  static constexpr const char* KEY_DATA_ITEM_CHARACTER_HOME = "KEY_DATA_ITEM_CHARACTER_HOME";

  DataItemAlbum dataItemHome;

  void SwipeByValue(int rotate) { SetRotation(static_cast<float>(rotate)); }

 protected:
  void OnCharacterCreate() override;

 private:
  void Load();
  void Adopt(const DataItemAlbum& album);
  void Save();
};

}  // namespace glimmora
