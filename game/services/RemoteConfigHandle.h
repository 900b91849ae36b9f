#pragma once
// Remote values: once the services' client is available, the handle fetches the values of this
// run's source (an http(s) URL, a file, or the bundled document of the shipped values), always
// afresh (no cache), activates them only when the fetch succeeded, logs
// "Remote data loaded and ready (last fetch time ...)." and applies its switches in order. A
// failed or timed-out fetch applies nothing; a value missing from the document (or not a
// yes/no) leaves its switch as it was, with an error line naming the key.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/services/ISdkService.h"

namespace glimmora {

// Where remote values come from this run.
struct RemoteConfigSource {
  enum class Kind { Url, File, Bundled };
  Kind kind = Kind::Bundled;
  std::string where{};  // the URL or the file path

  // The run's source from ServiceOptions and the deployment settings; none for "none".
  static std::optional<RemoteConfigSource> ForThisRun();
};

// One remote key and what its value switches.
struct RemoteSwitch {
  std::string key;
  std::function<void(bool)> apply;
};

class RemoteConfigHandle : public Component, public ISdkService {
 public:
  static constexpr const char* kBundledPath = "RemoteConfig/RemoteConfigDefaults";
  static constexpr double kCacheExpirationSeconds = 0;  // every fetch asks the source

  double fetchTimeoutSeconds = 10;  // authored: a fetch not answered by then fails
  DependencyStatus dependencyStatus = DependencyStatus::UnavailableHttp;
  std::optional<RemoteConfigSource> app;  // the source, set when the client is available
  std::vector<RemoteSwitch> switches;     // applied in this order; filled by the screen tree

  void InitSdkService(DependencyStatus result) override;
  void FetchRemoteConfig(std::function<void()> onDone);
  void ActivateRetrievedRemoteConfigValues(std::function<void()> onDone);

 private:
  struct FetchResult {
    bool success = false;
    std::string error{};
    nlohmann::json values{};
  };

  Routine Fetch(RemoteConfigSource source, std::function<void()> onDone);
  void Apply();

  FetchResult lastFetch;
  std::string lastFetchTime;
  nlohmann::json active = nlohmann::json::object();
};

}  // namespace glimmora
