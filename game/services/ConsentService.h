#pragma once
// The game's own consent service. It keeps the player's answer to the consent form (may usage
// statistics and crash reports be sent?) in its own file in the data folder, apart from the
// game's preferences, together with the version of the privacy text that was answered. The form
// is due when there is no answer yet or the privacy text (content/Consent/privacy.json) has a
// new version; until it is answered again, nothing is sent. House videos use no personal data,
// so ads may be requested whatever the answer.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Async.h"

namespace glimmora {

// What the consent refresh asks for (the form's rules for under-age players and test devices).
struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  bool debugGeographyEea = false;
  std::vector<std::string> testDeviceHashedIds{};
};

// The stored answer and the current privacy text's version, as a refresh reads them.
struct ConsentInfo {
  int privacyVersion = 0;                 // the version the form now shows
  std::optional<int> answeredVersion{};   // the version the stored answer was given for
  bool uploadsAllowed = false;            // the stored answer
  std::string error{};                    // why the refresh failed; empty when it did not
};

class ConsentService {
 public:
  static constexpr const char* kFileName = "consent.json";
  static constexpr const char* kPrivacyAssetPath = "Consent/privacy";

  // The service of this process; takes the run's answer from ServiceOptions when first used.
  static ConsentService& Main();
  // Forgets everything read (tests start each game afresh).
  static void Reset();

  // Reads the stored answer and the privacy text's version on the background worker; the caller
  // hands the result to OnInfoRead on the main thread.
  AsyncResult<ConsentInfo> RequestConsentInfoUpdate(const ConsentRequestParameters& parameters) const;
  void OnInfoRead(const ConsentInfo& info);

  bool IsConsentFormRequired() const;
  // Shows the form when it is due (else `onDismissed` runs at once); `onDismissed` gets an error
  // text, empty when the form was answered or not needed.
  void LoadAndShowConsentFormIfRequired(std::function<void(std::string)> onDismissed);
  // Shows the form whatever the stored answer (the settings popup).
  void ShowPrivacyOptionsForm(std::function<void(std::string)> onDismissed);
  bool CanRequestAds() const { return true; }

  // The analytics and crash-report uploads may run.
  bool UploadsAllowed() const;
  // Stores the player's answer for the current privacy text (written on the background worker).
  void Record(bool allowed);

 private:
  ConsentInfo info;
  bool read = false;
  std::optional<bool> runAnswer;  // the command line's answer, until the player gives one
};

}  // namespace glimmora
