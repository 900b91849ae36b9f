#pragma once
// The root of a chapter's level map: its level buttons along the path, shown from the chapter's
// entry in the live stars record, which the map changes in place when a result comes in.
#include <vector>

#include "engine/core/Component.h"
#include "game/story/IChapterLevel.h"

namespace glimmora {

class Level;

class ChapterLevel : public Component, public IChapterLevel {
 public:
  std::vector<Level*> ListLevels;  // empty: every Level under the map, in hierarchy order
  DataLevel* dataLevel = nullptr;

  // Sets every button up from `dataLevel` (kept) and makes each open its level's dialogue.
  void SetData(DataLevel& dataLevel, int level) override;
  // Records the stars won on the level being played: its best stars, and on the chapter's next
  // level with at least one star the highlight moves on and the chapter advances.
  void UpdateChapter(int newStars) override;
  void ForceDestroyChapterLevel() override;

 protected:
  void OnDestroy() override;
};

}  // namespace glimmora
