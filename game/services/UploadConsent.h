#pragma once
// Whether the player allows usage statistics and crash reports to leave the device. The
// consent choice sets it; until then (and after a "no") nothing is uploaded: events and
// reports stay in the data folder.
namespace glimmora {

class UploadConsent {
 public:
  UploadConsent() = delete;

  static bool Allowed() { return allowed; }
  static void SetAllowed(bool value) { allowed = value; }

 private:
  static inline bool allowed = false;
};

}  // namespace glimmora
