/*
 * Polls the device's network state in an endless routine and shows or hides the offline overlay
 * when that state changes. The stored switch is read at each check, so turning it on takes effect
 * without a restart. Showing the overlay also stops game time.
 */
#include "game/home/NoInternetPanel.h"

#include "engine/core/Node.h"
#include "engine/core/Tree.h"
#include "engine/io/PrefsStore.h"
#include "engine/platform/Network.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace glimmora {

// Only the key's presence counts; a stored 0 would still read as on, which is why switching off
// deletes the key.
bool NoInternetPanel::SHOW_POPUP_NO_INTERNET() { return PrefsStore::Main().HasKey(kShowPopupNoInternet); }

void NoInternetPanel::SHOW_POPUP_NO_INTERNET(bool value) {
  PrefsStore& prefs = PrefsStore::Main();
  if (value) {
    prefs.SetInt(kShowPopupNoInternet, 1);
    prefs.Flush();
  } else {
    prefs.DeleteKey(kShowPopupNoInternet);
  }
}

// The namespace qualifier picks the platform function; without it the method would call itself
// forever.
void NoInternetPanel::OpenNetworkSettings() { glimmora::OpenNetworkSettings(); }

void NoInternetPanel::OnCreate() {
  if (!_connectBtn) _connectBtn = GetNode().FindComponentInChildren<Button>(true);
  if (_connectBtn) _connectBtn->AddListener([this] { OpenNetworkSettings(); });
}

// The overlay is never hidden, so this runs once, when the screen tree is first shown.
void NoInternetPanel::OnShow() { StartRoutine(CheckLoop(), "checkNetwork"); }

Routine NoInternetPanel::CheckLoop() {
  for (;;) {
    Check();
    // Must be real time: the overlay sets the time scale to 0, and a wait in game time would then
    // never end.
    co_await WaitRealSeconds{_timeToCheckNetwork};
  }
}

void NoInternetPanel::Check() {
  if (!SHOW_POPUP_NO_INTERNET()) return;
  const bool reachable = NetworkReachable();
  if (reachable && _isShowing) {
    SetShowing(false);
  } else if (!reachable && !_isShowing) {
    SetShowing(true);
  }
}

void NoInternetPanel::SetShowing(bool showing) {
  _group->alpha = showing ? 1.0f : 0.0f;
  _group->interactable = showing;
  _group->blocksRaycasts = showing;
  GetTree().time.timeScale = showing ? 0.0f : 1.0f;
  _isShowing = showing;
}

}  // namespace glimmora
