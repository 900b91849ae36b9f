#pragma once
// Where this deployment's outside services live, from content/services.json: the remote
// configuration URL, the analytics collector URL and the crash-report URL, each an http(s) URL or
// empty (that service then works only on this machine). The file holds no secrets: the keys a
// collector needs come from the environment (GLIMMORA_ANALYTICS_KEY, GLIMMORA_CRASH_REPORT_KEY)
// and are never written to the log. A file that is not a JSON object of exactly those three
// strings, each empty or an http(s) URL, is reported in one error line and every service runs as
// if unset.
#include <string>
#include <string_view>

namespace glimmora {

struct DeploymentSettings {
  static constexpr const char* kAssetPath = "services";
  static constexpr const char* kAnalyticsKeyVariable = "GLIMMORA_ANALYTICS_KEY";
  static constexpr const char* kCrashReportKeyVariable = "GLIMMORA_CRASH_REPORT_KEY";

  std::string remoteConfigUrl{};
  std::string analyticsUrl{};
  std::string crashReportUrl{};
  std::string analyticsKey{};    // from the environment; empty when unset
  std::string crashReportKey{};  // from the environment; empty when unset

  // The settings of this run, read once from the content on first use.
  static const DeploymentSettings& Main();
  // The settings `text` holds (keys from the environment); on a malformed text, none set and
  // `error` says why.
  static DeploymentSettings Parse(std::string_view text, std::string& error);
};

}  // namespace glimmora
