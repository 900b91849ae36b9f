/*
 * Joins the chapter cards to their locks through one stored number, the last lock opened. The
 * first showing runs SetUp, which removes the locks up to that number, closes the cards behind the
 * others and gives every card its tap. Later showings only restart the music and refresh the
 * stars.
 */
#include "game/story/ChapterPanel.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/io/PrefsStore.h"
#include "engine/ui/Button.h"
#include "game/core/UIManager.h"
#include "game/home/AudioManager.h"
#include "game/story/Chapter.h"
#include "game/story/ChapterLevelManager.h"
#include "game/story/LockChapter.h"

namespace glimmora {

bool ChapterPanel::CheckUnlockNewLevel() {
  for (const LockChapter* lock : ListLock) {
    // Only the first lock still standing decides, even if a later one could open. Locks marked for
    // destruction may still be in the list, so they are passed over.
    if (!lock->GetNode().BeingDestroyed()) return lock->CheckUnlockNewChapter();
  }
  return false;
}

void ChapterPanel::OnShow() {
  if (!setUp) SetUp();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusicMain();
  if (ChapterLevelManager* progress = ChapterLevelManager::Instance()) {
    for (std::size_t j = 0; j < ListChapter.size() && j < progress->data.dataLevels.size(); ++j) {
      ListChapter[j]->ShowStars(progress->data.dataLevels[j]);
    }
  }
}

void ChapterPanel::SetUp() {
  setUp = true;
  if (buttonBack) {
    buttonBack->AddListener([] {
      if (UIManager* ui = UIManager::Instance()) ui->BackToHomePanel();
    });
  }
  const int opened = PrefsStore::Main().GetInt(KEY_DATA_LEVEL_CHAPTER, -1);
  ListLock = GetNode().FindComponentsInChildren<LockChapter>(true);
  for (std::size_t i = 0; i < ListLock.size(); ++i) {
    Chapter* guarded = i + 1 < ListChapter.size() ? ListChapter[i + 1] : nullptr;
    // With 0 stored, lock 0 goes and card index 1 opens, while lock 1 stays and closes card index
    // 2. With -1 every lock stays.
    if (static_cast<int>(i) <= opened) {
      ListLock[i]->GetNode().Destroy();
      if (guarded) guarded->ActiveButton(true);
      continue;
    }
    if (guarded) guarded->ActiveButton(false);
    ListLock[i]->unlockAction = [i, guarded] {
      PrefsStore& prefs = PrefsStore::Main();
      // Stored and flushed before the animation, so the opening does not depend on the animation
      // finishing.
      prefs.SetInt(KEY_DATA_LEVEL_CHAPTER, static_cast<int>(i));
      prefs.Flush();
      if (guarded) guarded->AnimUnlock();
    };
  }
  for (std::size_t j = 0; j < ListChapter.size(); ++j) {
    ListChapter[j]->onclick = [j] {
      UIManager* ui = UIManager::Instance();
      if (!ui) return;
      ui->ActiveTransitonPanelByFade([ui, j] {
        // The level map screen is shown before the load because LoadChapterLevel closes it again
        // when the map cannot be made.
        ui->ActiveChapterLevelPanel(true);
        // Counts from 1, unlike the index passed to LoadChapterLevel; Chest::SetReward later uses
        // it to find the level's reward entry.
        levelChapter = static_cast<int>(j) + 1;
        if (ChapterLevelManager* maps = ChapterLevelManager::Instance()) maps->LoadChapterLevel(static_cast<int>(j));
      });
    };
  }
}

}  // namespace glimmora
