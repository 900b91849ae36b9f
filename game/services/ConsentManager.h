#pragma once
// The start of the privacy flow, once per process when first shown: ask for the notification
// permission, wait 0.5 s, then refresh the consent information. A failed refresh starts the
// rewarded videos at once. Otherwise the game pauses (time scale 0), the consent form is shown
// when it is due, and once it is dismissed the game resumes (time scale 1, the permission asked
// again if still not granted) and the videos start when the form failed or the consent service
// allows ads.
#include <functional>
#include <string>
#include <vector>

#include "game/core/SingletonDontDestroy.h"

namespace glimmora {

class ConsentManager : public SingletonDontDestroy<ConsentManager> {
 public:
  static constexpr const char* kNotificationPermission = "android.permission.POST_NOTIFICATIONS";

  bool _isDebug = false;                    // the consent service's test mode
  std::vector<std::string> _testDeviceIds;  // used only in test mode
  std::function<void()> _callback;          // ads may start
  std::function<void()> _pauseFunc;         // the game must pause
  std::function<void()> _resumeFunc;        // the game may resume

  // Asks the platform for the notification permission unless it is granted already.
  void RequestPermission();
  void Init();
  void OnConsentInfoUpdated(const std::string& error);
  // The settings popup's privacy button: the form again, whatever was answered.
  void ShowPrivacyOptions();

 protected:
  void OnShow() override;

 private:
  Routine StartUp();
  Routine Refresh();

  bool started = false;
};

}  // namespace glimmora
