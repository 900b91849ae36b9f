#pragma once
// Stored text that a record owner could not read is never thrown away: it is copied under a
// backup key before the owner starts afresh, so a player's progress can still be recovered.
#include <string>
#include <string_view>

namespace glimmora {

// Stores `text` under `backupKey` (or `backupKey_2`, `_3` … when that key already holds other
// text; the same text again reuses its key), flushes, and returns the key used.
std::string KeepUnreadableText(std::string_view backupKey, const std::string& text);

}  // namespace glimmora
