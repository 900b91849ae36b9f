#include "game/home/HomePanel.h"

#include "engine/ui/Button.h"
#include "game/core/UIManager.h"

namespace glimmora {

void HomePanel::OnCreate() {
  buttonSetting->AddListener([] {
    if (UIManager* ui = UIManager::Instance()) ui->SetNoti(kSettingsNotice);
  });
}

}  // namespace glimmora
