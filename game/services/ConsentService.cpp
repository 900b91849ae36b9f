/*
 * Decides whether the consent form is due and whether uploads may run, from an in-memory copy of
 * the stored answer and the privacy text's version. A background job reads both, and OnInfoRead
 * puts them in place; until then uploads are refused unless the run was given its own answer. An
 * answer from the form changes the copy first and is then written to disk in the background.
 */
#include "game/services/ConsentService.h"

#include <memory>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "game/core/SingletonRegistry.h"
#include "game/services/ConsentPanel.h"
#include "game/services/ServiceOptions.h"

namespace glimmora {

// The stored answer (consent.json in the data folder).
struct DataConsent {
  int privacyVersion = 0;
  bool uploadsAllowed = false;
};
GLIMMORA_RECORD(DataConsent, privacyVersion, uploadsAllowed)

// The privacy text's record in the content.
struct PrivacyText {
  int version = 0;
};
GLIMMORA_RECORD(PrivacyText, version)

namespace {

std::unique_ptr<ConsentService>& Instance() {
  static std::unique_ptr<ConsentService> instance;
  return instance;
}

ConsentInfo ReadInfo(const AssetLoader& assets, const std::filesystem::path& file) {
  ConsentInfo info;
  // Without the current version no stored answer can be judged, so this failure ends the refresh
  // with an error, unlike a missing or damaged answer.
  if (std::optional<PrivacyText> privacy = assets.LoadRecord<PrivacyText>(ConsentService::kPrivacyAssetPath)) {
    info.privacyVersion = privacy->version;
  } else {
    info.error = "the privacy text's version cannot be read";
    return info;
  }
  std::error_code ignored;
  if (!std::filesystem::exists(file, ignored)) return info;  // never answered
  std::optional<std::string> text = ReadTextFile(file);
  JsonResult<DataConsent> stored = text ? FromJson<DataConsent>(*text) : JsonResult<DataConsent>::Failure("unreadable");
  if (!stored) {
    // A damaged answer counts as none: the form asks again, and nothing is sent meanwhile.
    Log::Error("consent: " + file.string() + " is damaged (" + stored.Error() + "); asking again");
    return info;
  }
  info.answeredVersion = stored.Value().privacyVersion;
  info.uploadsAllowed = stored.Value().uploadsAllowed;
  return info;
}

}  // namespace

ConsentService& ConsentService::Main() {
  std::unique_ptr<ConsentService>& instance = Instance();
  if (!instance) {
    instance = std::make_unique<ConsentService>();
    instance->runAnswer = ServiceOptions::consentAnswer;
    // A static initializer runs once per process, so the reset hook is registered once however
    // often the instance is forgotten and made again.
    static const bool registered = [] {
      SingletonRegistry::OnForget(&ConsentService::Reset);
      return true;
    }();
    (void)registered;
  }
  return *instance;
}

void ConsentService::Reset() { Instance().reset(); }

AsyncResult<ConsentInfo> ConsentService::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters) const {
  // Our own form applies the same rules everywhere; the parameters only show in the log.
  if (parameters.debugGeographyEea) {
    Log::Info("consent: test mode for " + std::to_string(parameters.testDeviceHashedIds.size()) + " test devices");
  }
  // The job works on its own copies of the loader and the path and does not refer to this object.
  return RunAsync([assets = AssetLoader::Main(), file = DataFolder() / kFileName] { return ReadInfo(assets, file); });
}

void ConsentService::OnInfoRead(const ConsentInfo& newInfo) {
  info = newInfo;
  // A failed refresh leaves this false, which keeps the form from being due and, without a run
  // answer, uploads off.
  read = info.error.empty();
}

bool ConsentService::IsConsentFormRequired() const {
  if (runAnswer || !read) return false;
  // An empty answeredVersion differs from every number, so a player who never answered is asked.
  // An answer for version 2 is due again when the text is at version 3.
  return info.answeredVersion != info.privacyVersion;
}

void ConsentService::LoadAndShowConsentFormIfRequired(std::function<void(std::string)> onDismissed) {
  if (!IsConsentFormRequired()) {
    onDismissed("");
    return;
  }
  ShowPrivacyOptionsForm(std::move(onDismissed));
}

void ConsentService::ShowPrivacyOptionsForm(std::function<void(std::string)> onDismissed) {
  ConsentPanel* panel = ConsentPanel::ins;
  if (!panel) {
    onDismissed("the game has no consent form");
    return;
  }
  panel->Ask([this, onDismissed = std::move(onDismissed)](bool allowed) {
    // Recorded before the caller is told, so UploadsAllowed already gives the new answer inside
    // onDismissed.
    Record(allowed);
    onDismissed("");
  });
}

bool ConsentService::UploadsAllowed() const {
  // The run's answer decides alone, whatever is stored and even before anything has been read.
  if (runAnswer) return *runAnswer;
  return read && info.answeredVersion == info.privacyVersion && info.uploadsAllowed;
}

void ConsentService::Record(bool allowed) {
  runAnswer.reset();  // the player's own answer wins over the command line's from now on
  // Takes effect in memory at once, without waiting for the write. Tying the answer to the current
  // version is what stops the form from being due.
  info.answeredVersion = info.privacyVersion;
  info.uploadsAllowed = allowed;
  read = true;
  const std::string text = ToJson(DataConsent{.privacyVersion = info.privacyVersion, .uploadsAllowed = allowed});
  // Written on the background worker; a failed write leaves the answer for this run only.
  RunAsync([file = DataFolder() / kFileName, bytes = std::vector<std::uint8_t>(text.begin(), text.end())] {
    // The file is replaced as a whole, so an interrupted write does not leave half an answer
    // behind.
    const bool written = WriteFileAtomic(file, bytes);
    if (!written) Log::Error("consent: the answer cannot be stored in " + file.string() + "; the form asks again next time");
    return written;
  });
  Log::Info(std::string("consent: usage statistics and crash reports ") + (allowed ? "allowed" : "not allowed"));
}

}  // namespace glimmora
