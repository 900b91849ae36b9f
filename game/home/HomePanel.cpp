#include "game/home/HomePanel.h"

#include "engine/ui/Button.h"
#include "game/core/UIManager.h"
#include "game/home/AudioManager.h"

namespace glimmora {

void HomePanel::OnCreate() {
  buttonSetting->AddListener([] {
    if (UIManager* ui = UIManager::Instance()) ui->ActiveSettingPanel(true);
  });
}

void HomePanel::OnShow() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusicMain();
}

}  // namespace glimmora
