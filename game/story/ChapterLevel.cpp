/*
 * Ties a chapter's level buttons to its entry in the stars record. SetData keeps a pointer to that
 * entry and gives each button the tap that opens its dialogue; UpdateChapter later uses the same
 * pointer, with StoryLevelPanel::levelStory telling which level was played.
 */
#include "game/story/ChapterLevel.h"

#include "engine/core/Node.h"
#include "game/core/UIManager.h"
#include "game/story/ChapterLevelManager.h"
#include "game/story/DataChapterLevel.h"
#include "game/story/Level.h"
#include "game/story/StoryLevelManager.h"
#include "game/story/StoryLevelPanel.h"

namespace glimmora {

void ChapterLevel::SetData(DataLevel& _dataLevel, int level) {
  if (ListLevels.empty()) ListLevels = GetNode().FindComponentsInChildren<Level>(true);
  dataLevel = &_dataLevel;
  for (std::size_t k = 0; k < ListLevels.size() && k < _dataLevel.dataItemLevels.size(); ++k) {
    const int number = static_cast<int>(k) + 1;
    ListLevels[k]->SetData(_dataLevel.dataItemLevels[k], number, _dataLevel.currentLevel);
    // Captures plain numbers and not the map, so the fade's callback does not depend on this
    // object. `level` is the chapter's index from 0, while `number` counts from 1.
    ListLevels[k]->_onclick = [level, number] {
      UIManager* ui = UIManager::Instance();
      if (!ui) return;
      ui->ActiveTransitonPanelByFade([ui, level, number] {
        ui->ActiveStoryLevelPanel(false);  // always shows it
        ui->ActiveChapterPanel(false);
        ui->ActiveChapterLevelPanel(false);
        StoryLevelPanel::levelStory = number;
        if (StoryLevelManager* stories = StoryLevelManager::Instance()) stories->LoadStory(level, number);
      });
    };
  }
}

void ChapterLevel::UpdateChapter(int newStars) {
  if (!dataLevel) return;
  const int played = StoryLevelPanel::levelStory;
  const auto count = static_cast<int>(ListLevels.size());
  if (played < 1 || played > count) return;
  // With currentLevel 4, winning level 4 makes it 5 and moves the highlight from index 3 to index
  // 4; replaying level 2 changes neither. Winning the last level still advances the number but has
  // no next button to light.
  if (newStars > 0 && dataLevel->currentLevel == played) {
    dataLevel->currentLevel = played + 1;
    if (played < count) {
      ListLevels[static_cast<std::size_t>(played)]->ActiveEffectCurlevel(true, true);
      ListLevels[static_cast<std::size_t>(played - 1)]->ActiveEffectCurlevel(false, false);
    }
  }
  ListLevels[static_cast<std::size_t>(played - 1)]->UpdateStars(newStars);
}

void ChapterLevel::ForceDestroyChapterLevel() { GetNode().Destroy(); }

void ChapterLevel::OnDestroy() {
  ChapterLevelManager* maps = ChapterLevelManager::Instance();
  // A map being replaced may be destroyed after its successor is registered, so only its own
  // pointer is cleared.
  if (maps && maps->iChapterLevel == this) maps->iChapterLevel = nullptr;
}

}  // namespace glimmora
