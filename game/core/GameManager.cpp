#include "game/core/GameManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/PrefabLibrary.h"
#include "engine/io/PrefsStore.h"
#include "engine/localization/Localization.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/ui/RectTransform.h"
#include "game/avatar/DataGem.h"
#include "game/effects/ClaimCoinEffect.h"
#include "game/home/TutorialPanel.h"

namespace glimmora {
namespace {

constexpr const char* kFirstSetLanguage = "First_Set_Language";
constexpr const char* kCompleteTutorial = "COMPLETE_TUTORIAL";
constexpr const char* kFirstTimePlay = "FIRST_TIME_PLAY";
constexpr const char* kRatingGame = "RATING_GAME";
constexpr const char* kIsRating = "ISRATING";
constexpr int kCountUpSteps = 30;  // a count-up takes about this many frames

Routine RunAtEndOfFrame(std::function<void()> callBack) {
  co_await WaitEndOfFrame{};
  if (callBack) callBack();
}

Routine RunAfter(float time, std::function<void()> callBack) {
  co_await WaitSeconds{time};
  if (callBack) callBack();
}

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
  Localization::Main().LoadTables(AssetLoader::Main());
  ChooseLanguage();
}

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
  if (prefs.HasKey(kFirstSetLanguage)) {
    Localization::Main().SetLanguage(prefs.GetString(LANGUAGE_KEY, "English"));
    return;
  }
  const std::string language = LanguageForSystem(SystemLanguage());
  Localization::Main().SetLanguage(language);
  prefs.SetInt(kFirstSetLanguage, 1);
  prefs.SetString(LANGUAGE_KEY, language);
  prefs.Flush();
}

void GameManager::SetLanguage(const std::string& language) {
  Localization::Main().SetLanguage(language);
  PrefsStore::Main().SetString(LANGUAGE_KEY, language);
}

bool GameManager::CheckCompleteTutorial(int id) const {
  return !TutorialPanel::SHOW_TUTORIAL || PrefsStore::Main().GetInt(kCompleteTutorial + std::to_string(id)) == 1;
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

void GameManager::DelayOneFrame(std::function<void()> callBack) {
  StartRoutine(RunAtEndOfFrame(std::move(callBack)));
}

void GameManager::DelayTime(float time, std::function<void()> callBack) {
  StartRoutine(RunAfter(time, std::move(callBack)));
}

void GameManager::AnimGemClaim(Vec3 posStart, int value) {
  Node* counter = GetTree().Resolve(curBoxGem);
  if (!gemTemplate || !counter || !counter->Visible()) {
    Log::Info("No gem box on screen for the gem fly-in: " + std::to_string(value) + " gems are counted up without it");
    StartRoutine(IncreaseGem(value));
    return;
  }
  Node& root = gemTemplate->Instantiate(*counter);
  // Placed by its anchors first, so the layout keeps the move to the granting point.
  if (auto* rect = root.GetComponent<RectTransform>()) rect->ApplyLayout();
  root.SetWorldPosition(posStart);
  root.SetWorldRotation({});
  auto* effect = root.GetComponent<ClaimCoinEffect>();
  if (!effect) {
    Log::Error(std::string(kGemPrefabPath) + " has no ClaimCoinEffect on its root: " + std::to_string(value) +
               " gems are counted up without the fly-in");
    root.Destroy();
    StartRoutine(IncreaseGem(value));
    return;
  }
  auto counted = std::make_shared<bool>(false);
  effect->Effect([this, value, counted] {
    *counted = true;
    StartRoutine(IncreaseGem(value));
  });
  StartRoutine(CountIfCutShort(root.Id(), counted, value));
}

Routine GameManager::CountIfCutShort(NodeId effect, std::shared_ptr<const bool> counted, int value) {
  for (;;) {
    if (*counted) co_return;
    const Node* root = GetTree().Resolve(effect);
    if (!root || !root->Visible()) break;
    co_await WaitNextFrame{};
  }
  co_await IncreaseGem(value);
}

Routine GameManager::IncreaseGem(int coinCache) {
  const int step = std::max(1, coinCache / kCountUpSteps);
  while (coinCache > 0) {
    const int added = std::min(step, coinCache);
    DataGem::GEM(DataGem::GEM() + added);  // stores, flushes and shows the total on every gem box
    coinCache -= added;
    // The next frame rather than the end of this one: a routine started during the frame would
    // otherwise add twice in its first frame.
    co_await WaitNextFrame{};
  }
}

}  // namespace glimmora
