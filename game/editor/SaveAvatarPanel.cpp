#include "game/editor/SaveAvatarPanel.h"

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/album/TakePhoto.h"
#include "game/avatar/CharacterSaveAvatar.h"
#include "game/core/GameManager.h"
#include "game/core/StaticField.h"
#include "game/core/UIManager.h"
#include "game/services/AnalyticHandle.h"
#include "game/services/PlayEvents.h"

namespace glimmora {

void SaveAvatarPanel::OnCreate() {
  if (buttonSwipe) {
    buttonSwipe->AddListener([this] {
      if (character) character->SwipeByValue(static_cast<int>(character->Rotation()) + 180);
    });
  }
  if (buttonBack) {
    buttonBack->AddListener([this] {
      GetNode().SetActive(false);
      const GameManager* game = GameManager::Instance();
      if (game && game->isCreateMode && backAvatarPanel) backAvatarPanel();
    });
  }
  if (buttonSaveAvatar) buttonSaveAvatar->AddListener([this] { SaveToAlbum(); });
  if (buttonSaveToPhone) {
    buttonSaveToPhone->AddListener([this] {
      if (takePhoto) takePhoto->SaveAvatarToPhone();
    });
  }
  // The save button's tutorial step arrives with the tutorial.
}

void SaveAvatarPanel::ShowResult(OutfitRef dataItemCharacters) {
  SetButtonsInteractive(true);
  GetNode().SetActive(true);
  if (character) character->ShowItem(std::move(dataItemCharacters));
}

void SaveAvatarPanel::SetButtonsInteractive(bool interactive) {
  if (groupButton) groupButton->interactable = groupButton->blocksRaycasts = interactive;
}

void SaveAvatarPanel::SaveToAlbum() {
  SetButtonsInteractive(false);
  const int turn = character ? static_cast<int>(character->Rotation()) : 0;
  const GameManager* game = GameManager::Instance();
  const bool createMode = game && game->isCreateMode;
  auto after = [this, createMode] {
    if (createMode) {
      FinishCreation();
      return;
    }
    if (UIManager* ui = UIManager::Instance()) {
      ui->ActiveTransitonPanelByFade([this] {
        GetNode().SetActive(false);
        if (backAvatarPanel) backAvatarPanel();
      });
    }
  };
  if (takePhoto && character) takePhoto->SaveAvatarToAlbum(*character->dataItemCharacters, turn, after);
  if (clickTutorial) {
    auto once = std::move(clickTutorial);
    clickTutorial = nullptr;
    once();
  }
}

void SaveAvatarPanel::FinishCreation() {
  if (UIManager* ui = UIManager::Instance()) ui->BackToHomePanel();
  // The daily mission for finished avatars is counted once daily missions exist.
  StaticField::LEVEl_DONE_AVATAR(SaturatingAdd(StaticField::LEVEl_DONE_AVATAR(), 1));
  PlayEvents::CountComplete();
  if (AnalyticHandle* analytics = AnalyticHandle::ins) {
    analytics->LogEvent("Create_done", "level_create", StaticField::LEVEl_DONE_AVATAR());
  }
}

}  // namespace glimmora
