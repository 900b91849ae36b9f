/*
 * Saves text under the first backup key that is free or already holds the same text.
 */
#include "game/core/StoredText.h"

#include "engine/io/PrefsStore.h"

namespace glimmora {

std::string KeepUnreadableText(std::string_view backupKey, const std::string& text) {
  PrefsStore& prefs = PrefsStore::Main();
  std::string key(backupKey);
  // With `k` and `k_2` holding other texts, the result is `k_3`.
  for (int n = 2; prefs.HasKey(key) && prefs.GetString(key) != text; ++n) {
    key = std::string(backupKey) + "_" + std::to_string(n);
  }
  prefs.SetString(key, text);
  prefs.Flush();
  return key;
}

}  // namespace glimmora
