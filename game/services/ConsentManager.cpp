/*
 * Runs the start-up sequence as two routines: the first asks for the notification permission and
 * sets the callbacks, the second reads the consent information and hands it to the consent
 * service. The callbacks then carry the rest, pausing the game around the form and starting ad
 * mediation afterwards.
 */
#include "game/services/ConsentManager.h"

#include "engine/core/Log.h"
#include "engine/core/Tree.h"
#include "engine/platform/NotificationPermission.h"
#include "game/services/AdsManager.h"
#include "game/services/ConsentService.h"

namespace glimmora {

void ConsentManager::OnShow() {
  // OnShow may run again when the node is shown again; the flag keeps the sequence to one run for
  // this object.
  if (started) return;
  started = true;
  StartRoutine(StartUp(), "consentStartUp");
}

Routine ConsentManager::StartUp() {
  RequestPermission();
  co_await WaitSeconds{0.5f};
  _callback = [] {
    if (AdsManager* ads = AdsManager::Instance()) ads->InitMediation();
  };
  _pauseFunc = [this] { GetTree().time.timeScale = 0; };
  _resumeFunc = [this] {
    GetTree().time.timeScale = 1;
    RequestPermission();
  };
  Init();
}

void ConsentManager::RequestPermission() {
  if (NotificationPermission::Query() == PermissionStatus::Granted) return;
  Log::Info(std::string("requesting ") + kNotificationPermission);
  NotificationPermission::Request([](PermissionStatus) {});
}

void ConsentManager::Init() { StartRoutine(Refresh(), "consentRefresh"); }

Routine ConsentManager::Refresh() {
  const ConsentRequestParameters parameters{
      .tagForUnderAgeOfConsent = false,
      .debugGeographyEea = _isDebug,
      .testDeviceHashedIds = _isDebug ? _testDeviceIds : std::vector<std::string>{}};
  ConsentService& service = ConsentService::Main();
  const AsyncResult<ConsentInfo> pending = service.RequestConsentInfoUpdate(parameters);
  const ConsentInfo& info = co_await pending;
  // Must come before the next call, which decides from what the service stored here whether the
  // form is due.
  service.OnInfoRead(info);
  OnConsentInfoUpdated(info.error);
}

void ConsentManager::OnConsentInfoUpdated(const std::string& error) {
  if (!error.empty()) {
    Log::Error("consent: the consent information could not be refreshed: " + error);
    // No form is shown on this path, so the game is neither paused nor resumed.
    if (_callback) _callback();
    return;
  }
  if (_pauseFunc) _pauseFunc();
  // When no form is due the callback runs inside this call, so the pause above is undone at once.
  ConsentService::Main().LoadAndShowConsentFormIfRequired([this](const std::string& formError) {
    if (_resumeFunc) _resumeFunc();
    if (!formError.empty()) Log::Error("consent: the consent form failed: " + formError);
    if ((!formError.empty() || ConsentService::Main().CanRequestAds()) && _callback) _callback();
  });
}

void ConsentManager::ShowPrivacyOptions() {
  ConsentService::Main().ShowPrivacyOptionsForm([](const std::string& error) {
    if (!error.empty()) Log::Error("consent: the consent form failed: " + error);
  });
}

}  // namespace glimmora
