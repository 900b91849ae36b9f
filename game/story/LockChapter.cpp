/*
 * Checks the star total each time the lock shows and, once it suffices, plays a two-second unlock
 * that ends in its own destruction.
 */
#include "game/story/LockChapter.h"

#include <algorithm>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Tween.h"
#include "engine/localization/Localization.h"
#include "engine/ui/UiText.h"
#include "game/avatar/DataGem.h"
#include "game/story/ChapterPanel.h"

namespace glimmora {

bool LockChapter::CheckUnlockNewChapter() const { return DataGem::STAR() >= starRequest; }

void LockChapter::OnShow() {
  if (text) {
    text->text = std::to_string(DataGem::STAR()) + "/" + std::to_string(starRequest) + " " +
                 Localization::Main().Get("Unlock");
  }
  if (CheckUnlockNewChapter()) StartRoutine(Unlock(), "unlock");
}

Routine LockChapter::Unlock() {
  co_await WaitSeconds{kDelay};
  if (theLock) DoShakeRotation(*theLock, kShakeSeconds, {0, 0, 30}, 10, 90, true);
  // The tween runs on its own, so this wait matches its length before the shrinking starts.
  co_await WaitSeconds{kShakeSeconds};
  DoScale(GetNode(), {0, 0, 1}, kShrinkSeconds);
  co_await WaitSeconds{kShrinkSeconds};
  // Runs before Destroy, because the callback is stored in this component.
  if (unlockAction) unlockAction();
  GetNode().Destroy();
}

// Leaves the shared list, which would otherwise keep a dangling pointer.
void LockChapter::OnDestroy() { std::erase(ChapterPanel::ListLock, this); }

}  // namespace glimmora
