/*
 * Loads the sound catalogue on demand and maps each progress counter to an integer preference.
 * Counter reads go straight to the store, so no second copy can fall out of step. The catalogue is
 * kept until SingletonRegistry::ForgetAll empties it.
 */
#include "game/core/StaticField.h"

#include <optional>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/io/PrefsStore.h"
#include "game/core/SingletonRegistry.h"

namespace glimmora {
namespace {

std::optional<SO_DataSound>& HeldDataSound() {
  static std::optional<SO_DataSound> held;
  return held;
}

int Read(const char* key) { return PrefsStore::Main().GetInt(key); }

// Flushes on each call, so several counters changed in a row cost one flush apiece.
void Write(const char* key, int value) {
  PrefsStore::Main().SetInt(key, value);
  PrefsStore::Main().Flush();
}

}  // namespace

// The reference points into the held record; don't keep it across ForgetAll, which destroys that
// record.
const SO_DataSound& StaticField::so_DataSound() {
  std::optional<SO_DataSound>& held = HeldDataSound();
  if (!held) {
    // The static makes registration happen once, even though the catalogue may be loaded again
    // after each forget.
    static const bool forgetRegistered = [] {
      SingletonRegistry::OnForget([] { HeldDataSound().reset(); });
      return true;
    }();
    (void)forgetRegistered;
    held = AssetLoader::Main().LoadRecord<SO_DataSound>(kDataSoundPath);
    if (!held) {
      Log::Error(std::string("No sound catalogue ") + kDataSoundPath + ": the game plays no sound");
      // Holding an empty record also stops later calls from retrying the load and logging again.
      held.emplace();
    }
  }
  return *held;
}

int StaticField::LEVEl_DONE_AVATAR() { return Read("LEVEl_DONE_AVATAR"); }
void StaticField::LEVEl_DONE_AVATAR(int value) { Write("LEVEl_DONE_AVATAR", value); }
int StaticField::COMPLETE_LEVEL() { return Read("COMPLETE_LEVEL"); }
void StaticField::COMPLETE_LEVEL(int value) { Write("COMPLETE_LEVEL", value); }
int StaticField::TIME_START_GAME_LEVEL() { return Read("TIME_START_GAME_LEVEL"); }
void StaticField::TIME_START_GAME_LEVEL(int value) { Write("TIME_START_GAME_LEVEL", value); }
int StaticField::LEVEL_CREATE_AVATAR() { return Read("LEVEL_CREATE_AVATAR"); }
void StaticField::LEVEL_CREATE_AVATAR(int value) { Write("LEVEL_CREATE_AVATAR", value); }
int StaticField::RATING_LEVEL() { return Read("RATING_LEVEL"); }
void StaticField::RATING_LEVEL(int value) { Write("RATING_LEVEL", value); }
int StaticField::RATING_SHOP() { return Read("RATING_SHOP"); }
void StaticField::RATING_SHOP(int value) { Write("RATING_SHOP", value); }

}  // namespace glimmora
