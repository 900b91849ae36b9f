#pragma once
// The settings popup: switches for music, sound and vibration, the rating button, the privacy
// button (the consent form again), the language switcher and a close button. The switches show the stored states the first time the popup
// opens; from then on they follow only their own taps, each applied at once.
#include "game/core/Popup.h"

namespace glimmora {

class Button;
class ToogleSetting;

class SettingPanel : public Popup {
 public:
  Button* buttonX = nullptr;
  ToogleSetting* toogleMusic = nullptr;
  ToogleSetting* toogleSound = nullptr;
  ToogleSetting* toogleVibrate = nullptr;
  Button* buttonRate = nullptr;
  Button* buttonPrivacy = nullptr;

 protected:
  void OnCreate() override;
  void OnPopupShown() override;

 private:
  bool statesShown = false;  // the switches have been set from the store
};

}  // namespace glimmora
