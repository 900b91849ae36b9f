#pragma once
// The app-wide manager: chooses the language at start, holds the two play-mode flags, the
// tutorial and rating flags, runs delayed calls on its own object so they outlive the screen
// that asked for them, and is the one way gems enter the wallet (a fly-in, then a count-up).
// The gem claim is implemented beside the wallet, in game/avatar/GameManagerGemClaim.cpp.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "game/core/DataItemCharacter.h"
#include "game/core/SingletonDontDestroy.h"

namespace glimmora {

class GameManager : public SingletonDontDestroy<GameManager> {
 public:
  static constexpr const char* LANGUAGE_KEY = "language-key";
  static constexpr const char* kGemPrefabPath = "Prefabs/GemPrefab";

  // The gem fly-in template; none until the content registers it.
  const Prefab* gemTemplate = nullptr;
  bool isCreateMode = false;  // the free creation screen is in use
  bool isStoryMode = false;   // the styling duel of story mode is in use
  // The gem icon of the gem box shown most recently; fly-ins are attached to it.
  NodeId curBoxGem;
  // The outfit the home avatar wears: the very list the home avatar draws from.
  OutfitRef dataItemHome;

  // Makes `language` active and stores it (written with the store's next flush).
  void SetLanguage(const std::string& language);

  // True when the tutorial is switched off as a whole or step `id` has been started.
  bool CheckCompleteTutorial(int id) const;
  void SetCompleteTutorial(int id);

  int FIRST_TIME_PLAY() const;
  void FIRST_TIME_PLAY(int value);
  // Present-means-true flags: setting true stores 1 and flushes, false deletes the key.
  bool RATING_GAME() const;
  void RATING_GAME(bool value);
  bool ISRATING() const;
  void ISRATING(bool value);

  bool CREATE_MODE() const { return isCreateMode; }
  void CREATE_MODE(bool value) { isCreateMode = value; }
  bool Story_MODE() const { return isStoryMode; }
  void Story_MODE(bool value) { isStoryMode = value; }

  // Runs `callBack` once at the end of the current frame.
  void DelayOneFrame(std::function<void()> callBack);
  // Runs `callBack` once after `time` seconds of game time.
  void DelayTime(float time, std::function<void()> callBack);

  // Grants `value` gems: the gem fly-in bursts out of the world position `posStart` into the
  // current gem box (curBoxGem), and once its last gem is out the wallet counts up. Without a
  // gem box on screen, or when the fly-in is cut short (its screen closed first), the gems are
  // counted up all the same.
  void AnimGemClaim(Vec3 posStart, int value);
  // The count-up: adds coinCache / 30 gems (at least 1) to the wallet once per frame, the first
  // at once, until all of coinCache is in. Nothing for 0 or less. Started by AnimGemClaim only.
  Routine IncreaseGem(int coinCache);

  // The language name the game uses for a platform language name ("Portuguese" → "Portuguese",
  // "ChineseSimplified" → "English").
  static std::string LanguageForSystem(const std::string& systemLanguage);

 protected:
  void OnCreate() override;

 private:
  void ChooseLanguage();
  // Counts `value` gems up if the fly-in whose root is `effect` ends without reporting.
  Routine CountIfCutShort(NodeId effect, std::shared_ptr<const bool> counted, int value);
};

}  // namespace glimmora
