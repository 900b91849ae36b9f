/*
 * Wires the back button to a fade whose callback hides this screen and opens the level map;
 * without a UIManager the press does nothing.
 */
#include "game/story/StoryLevelPanel.h"

#include "engine/ui/Button.h"
#include "game/core/UIManager.h"

namespace glimmora {

void StoryLevelPanel::OnCreate() {
  if (!buttonBack) return;
  buttonBack->AddListener([this] {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    ui->ActiveTransitonPanelByFade([this, ui] {
      GetNode().SetActive(false);
      ui->ActiveChapterLevelPanel(true);
    });
  });
}

}  // namespace glimmora
