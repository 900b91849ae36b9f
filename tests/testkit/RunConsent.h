#pragma once
// The run's answer to the consent form while it lives, as `--consent yes|no` gives it: uploads
// of analytics and crash reports are allowed or not. Back to a player's run afterwards.
#include "game/services/ConsentService.h"
#include "game/services/ServiceOptions.h"

namespace glimmora::testkit {

class RunConsent {
 public:
  explicit RunConsent(bool allowed) { Set(allowed); }
  ~RunConsent() {
    ServiceOptions::Reset();
    ConsentService::Reset();
  }
  RunConsent(const RunConsent&) = delete;
  RunConsent& operator=(const RunConsent&) = delete;

  void Set(bool allowed) {
    ServiceOptions::consentAnswer = allowed;
    ConsentService::Reset();
  }
};

}  // namespace glimmora::testkit
