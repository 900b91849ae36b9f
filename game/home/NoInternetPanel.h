#pragma once
// The offline screen: while remote configuration has enabled it ("SHOW_POPUP_NO_INTERNET"
// present), a check every `_timeToCheckNetwork` seconds of real time shows it over everything
// and stops game time when the device reports no network, and hides it and runs game time at
// scale 1 again when the network is back. It follows the device's reachability report only;
// no server is contacted.
#include "engine/core/Component.h"

namespace glimmora {

class Button;
class CanvasGroup;

class NoInternetPanel : public Component {
 public:
  static constexpr const char* kShowPopupNoInternet = "SHOW_POPUP_NO_INTERNET";

  CanvasGroup* _group = nullptr;  // opacity, interactivity and input blocking of the overlay
  Button* _connectBtn = nullptr;  // opens the network settings; none: the first button below
  float _timeToCheckNetwork = 0;  // seconds of real time between checks
  bool _isShowing = false;

  // Present-means-true switch: true stores 1 and flushes, false deletes the key.
  static bool SHOW_POPUP_NO_INTERNET();
  static void SHOW_POPUP_NO_INTERNET(bool value);

  // Opens the device's wireless settings where there are any.
  void OpenNetworkSettings();

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  Routine CheckLoop();
  void Check();
  void SetShowing(bool showing);
};

}  // namespace glimmora
