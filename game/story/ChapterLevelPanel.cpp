/*
 * Wires the back button once, at creation; the two screens change places inside the fade's
 * callback, not at the tap itself.
 */
#include "game/story/ChapterLevelPanel.h"

#include "engine/ui/Button.h"
#include "game/core/UIManager.h"

namespace glimmora {

void ChapterLevelPanel::OnCreate() {
  if (!buttonBack) return;
  buttonBack->AddListener([] {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    ui->ActiveTransitonPanelByFade([ui] {
      ui->ActiveChapterLevelPanel(false);
      ui->ActiveChapterPanel(true);
    });
  });
}

}  // namespace glimmora
