#include "game/home/DataUser.h"

#include "engine/core/Random.h"
#include "engine/io/PrefsStore.h"
#include "engine/text/Graphemes.h"

namespace glimmora {

std::string DataUser::NAME_PLAYER() {
  const PrefsStore& prefs = PrefsStore::Main();
  if (prefs.HasKey(KEY_DATA_NAME_PLAYER)) {
    // A name stored by an earlier build or another program may be longer than a field holds.
    std::string name = prefs.GetString(KEY_DATA_NAME_PLAYER);
    name.resize(FirstGraphemes(name, kNameLimit).size());
    return name;
  }
  return "Player" + std::to_string(Random::Range(100, 10000));
}

void DataUser::NAME_PLAYER(const std::string& value) {
  PrefsStore& prefs = PrefsStore::Main();
  prefs.SetString(KEY_DATA_NAME_PLAYER, value);
  prefs.Flush();
}

int DataUser::INDEX_AVATAR() { return PrefsStore::Main().GetInt(KEY_DATA_INDEX_AVATAR, -1); }

void DataUser::INDEX_AVATAR(int value) {
  PrefsStore& prefs = PrefsStore::Main();
  prefs.SetInt(KEY_DATA_INDEX_AVATAR, value);
  prefs.Flush();
}

}  // namespace glimmora
