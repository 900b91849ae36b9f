#pragma once
// The player's profile in the preference store: the name, and the album index whose preview is
// the profile picture (-1: the default picture). Writes are flushed at once.
#include <string>

namespace glimmora {

class DataUser {
 public:
  DataUser() = delete;

  static constexpr const char* KEY_DATA_NAME_PLAYER = "KEY_DATA_NAME_PLAYER";
  static constexpr const char* KEY_DATA_INDEX_AVATAR = "KEY_DATA_INDEX_AVATAR";

  // The most characters a name holds (the name fields' limit).
  static constexpr int kNameLimit = 16;

  // The stored name, cut to kNameLimit characters; without one, "Player" and a number from 100
  // to 9999, drawn anew each read.
  static std::string NAME_PLAYER();
  static void NAME_PLAYER(const std::string& value);
  static int INDEX_AVATAR();
  static void INDEX_AVATAR(int value);
};

}  // namespace glimmora
