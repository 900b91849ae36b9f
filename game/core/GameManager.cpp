/*
 * Prepares the language and the gem template at creation, keeps the player's progress flags in the
 * preferences store and runs callbacks after a wait. The flags take two forms: some are numbers
 * compared by value, others count as set merely because their key exists. The language follows the
 * device on the first start and the stored choice after that.
 */
#include "game/core/GameManager.h"

#include <array>
#include <utility>

#include "engine/assets/AssetLoader.h"
#include "engine/core/PrefabLibrary.h"
#include "engine/io/PrefsStore.h"
#include "engine/localization/Localization.h"
#include "engine/platform/SystemLanguage.h"
#include "game/core/PanelValues.h"

namespace glimmora {
namespace {

constexpr const char* kFirstSetLanguage = "First_Set_Language";
constexpr const char* kCompleteTutorial = "COMPLETE_TUTORIAL";
constexpr const char* kFirstTimePlay = "FIRST_TIME_PLAY";
constexpr const char* kRatingGame = "RATING_GAME";
constexpr const char* kIsRating = "ISRATING";

// The callback is taken by value so that the coroutine owns it during the wait; a reference could
// dangle once the caller has returned.
Routine RunAtEndOfFrame(std::function<void()> callBack) {
  co_await WaitEndOfFrame{};
  if (callBack) callBack();
}

Routine RunAfter(float time, std::function<void()> callBack) {
  co_await WaitSeconds{time};
  if (callBack) callBack();
}

// The getters test only whether the key exists, so clearing a flag has to delete it; a stored 0
// would still read as true.
void SetPresenceFlag(const char* key, bool value) {
  PrefsStore& prefs = PrefsStore::Main();
  if (value) {
    prefs.SetInt(key, 1);
    prefs.Flush();
  } else {
    prefs.DeleteKey(key);
  }
}

}  // namespace

void GameManager::OnCreate() {
  gemTemplate = PrefabLibrary::Find(kGemPrefabPath);
  // The tables are loaded before ChooseLanguage sets a language on the same object.
  Localization::Main().LoadTables(AssetLoader::Main());
  ChooseLanguage();
}

// Returns the name unchanged when the game offers it, so "Thai" stays "Thai" and "Polish" becomes
// "English".
std::string GameManager::LanguageForSystem(const std::string& systemLanguage) {
  // Only the generic "Chinese" maps to Chinese; the separate simplified and traditional values
  // fall to English like every language the game does not offer.
  static constexpr std::array<const char*, 13> kOffered{"Arabic",  "Chinese", "French",     "German",  "Italian",
                                                        "Japanese", "Korean", "Portuguese", "Russian", "Spanish",
                                                        "Thai",     "Vietnamese", "Hindi"};
  for (const char* name : kOffered) {
    if (systemLanguage == name) return name;
  }
  return "English";
}

void GameManager::ChooseLanguage() {
  PrefsStore& prefs = PrefsStore::Main();
  // Once this marker exists the device language is no longer consulted, so a later change of the
  // device setting leaves the game's language alone. English stands in if the marker is there
  // without a stored language.
  if (prefs.HasKey(kFirstSetLanguage)) {
    Localization::Main().SetLanguage(prefs.GetString(LANGUAGE_KEY, "English"));
    return;
  }
  const std::string language = LanguageForSystem(SystemLanguage());
  Localization::Main().SetLanguage(language);
  // The marker and the language share one flush, so the next start finds the choice that belongs
  // to the marker.
  prefs.SetInt(kFirstSetLanguage, 1);
  prefs.SetString(LANGUAGE_KEY, language);
  prefs.Flush();
}

void GameManager::SetLanguage(const std::string& language) {
  Localization::Main().SetLanguage(language);
  PrefsStore::Main().SetString(LANGUAGE_KEY, language);
}

bool GameManager::CheckCompleteTutorial(int id) const {
  // With tutorials switched off, every id counts as complete. Otherwise each has its own key, the
  // prefix followed by the number: id 3 reads COMPLETE_TUTORIAL3.
  return !PanelValues::showTutorial || PrefsStore::Main().GetInt(kCompleteTutorial + std::to_string(id)) == 1;
}

void GameManager::SetCompleteTutorial(int id) {
  PrefsStore::Main().SetInt(kCompleteTutorial + std::to_string(id), 1);
  PrefsStore::Main().Flush();
}

int GameManager::FIRST_TIME_PLAY() const { return PrefsStore::Main().GetInt(kFirstTimePlay); }

void GameManager::FIRST_TIME_PLAY(int value) {
  PrefsStore::Main().SetInt(kFirstTimePlay, value);
  PrefsStore::Main().Flush();
}

bool GameManager::RATING_GAME() const { return PrefsStore::Main().HasKey(kRatingGame); }
void GameManager::RATING_GAME(bool value) { SetPresenceFlag(kRatingGame, value); }
bool GameManager::ISRATING() const { return PrefsStore::Main().HasKey(kIsRating); }
void GameManager::ISRATING(bool value) { SetPresenceFlag(kIsRating, value); }

// The routine is started on this object and not on the caller, so whatever the callback captures
// has to be still alive when the frame ends.
void GameManager::DelayOneFrame(std::function<void()> callBack) {
  StartRoutine(RunAtEndOfFrame(std::move(callBack)));
}

// The same holds here for the whole wait of `time` seconds.
void GameManager::DelayTime(float time, std::function<void()> callBack) {
  StartRoutine(RunAfter(time, std::move(callBack)));
}

}  // namespace glimmora
