#pragma once
// The chapter screen of story mode: one card per chapter, every chapter after the first behind a
// lock that opens once the player's total stars reach its requirement. The first showing sets
// the cards and locks up from the opened-lock record; every showing starts the menu music and
// brings the cards' star counters up to date (each lock re-checks itself as it shows).
#include <vector>

#include "engine/core/Component.h"

namespace glimmora {

class Button;
class Chapter;
class LockChapter;

class ChapterPanel : public Component {
 public:
  // Index of the last lock opened (lock i guards chapter index i + 1); -1: only chapter 1 open.
  static constexpr const char* KEY_DATA_LEVEL_CHAPTER = "KEY_DATA_LEVEL_CHAPTER";

  static inline int levelChapter = 1;  // the chapter being played, from 1
  // Every lock under the panel in hierarchy order; a lock leaves the list when it is destroyed.
  static inline std::vector<LockChapter*> ListLock;

  Button* buttonBack = nullptr;
  std::vector<Chapter*> ListChapter;  // the chapter cards in chapter order

  // Whether the first lock still closed can open now (false when every lock has opened). The
  // result screen uses it to send the player to the chapter screen rather than the level map.
  static bool CheckUnlockNewLevel();

 protected:
  void OnShow() override;

 private:
  void SetUp();

  bool setUp = false;
};

}  // namespace glimmora
