/*
 * Connects the settings switches to the audio manager and the two buttons to the rating popup and
 * the privacy options. Each switch passes its change on directly, and the stored states are read
 * back into the switches on the first opening.
 */
#include "game/home/SettingPanel.h"

#include "engine/ui/Button.h"
#include "game/core/AudioManager.h"
#include "game/core/UIManager.h"
#include "game/home/ToogleSetting.h"
#include "game/services/ConsentManager.h"

namespace glimmora {

void SettingPanel::OnCreate() {
  buttonX->AddListener([this] { OnExit(); });
  toogleMusic->onChangeToggle = [](bool on) {
    if (AudioManager* audio = AudioManager::Instance()) audio->SetMusicVolumn(on ? 1.0f : 0.0f);
  };
  toogleSound->onChangeToggle = [](bool on) {
    if (AudioManager* audio = AudioManager::Instance()) audio->SetSoundVolumn(on ? 1.0f : 0.0f);
  };
  toogleVibrate->onChangeToggle = [](bool on) {
    if (AudioManager* audio = AudioManager::Instance()) audio->SetVibration(on);
  };
  buttonRate->AddListener([] {
    if (UIManager* ui = UIManager::Instance()) ui->ActiveRatePanel(true);
  });
  buttonPrivacy->AddListener([] {
    if (ConsentManager* consent = ConsentManager::Instance()) consent->ShowPrivacyOptions();
  });
}

void SettingPanel::OnPopupShown() {
  // Later openings keep the switches as the player left them.
  if (statesShown) return;
  statesShown = true;
  AudioManager* audio = AudioManager::Instance();
  if (!audio) return;
  // Only full volume counts as on, matching the 1 or 0 the switches write; a stored 0.5 would show
  // as off.
  toogleMusic->SetStateInstantly(audio->GetMusicVolumn() == 1.0f);
  toogleSound->SetStateInstantly(audio->GetSoundVolumn() == 1.0f);
  toogleVibrate->SetStateInstantly(audio->CheckOnVibration());
}

}  // namespace glimmora
