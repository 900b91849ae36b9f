/*
 * Turns the settings text and two environment variables into one set of addresses and keys. Main()
 * loads the text once and keeps the result for the rest of the run; Parse() does the checking and
 * hands problems back as text, which Main() logs.
 */
#include "game/services/DeploymentSettings.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"

namespace glimmora {
namespace {

std::string FromEnvironment(const char* variable) {
  // getenv returns null for an unset variable, and a std::string must not be built from null.
  const char* value = std::getenv(variable);
  return value ? value : "";
}

bool IsUrlOrEmpty(const std::string& text) {
  return text.empty() || text.starts_with("http://") || text.starts_with("https://");
}

}  // namespace

DeploymentSettings DeploymentSettings::Parse(std::string_view text, std::string& error) {
  DeploymentSettings settings;
  settings.analyticsKey = FromEnvironment(kAnalyticsKeyVariable);
  settings.crashReportKey = FromEnvironment(kCrashReportKeyVariable);
  // With exceptions turned off, malformed text gives a discarded value, which is not an object and
  // so ends in the error below.
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  if (!document.is_object()) {
    error = "not a JSON object";
    return settings;
  }
  // The URLs go into a copy, so an error at a later entry returns `settings` with its keys but
  // none of the URLs already read.
  DeploymentSettings read = settings;
  // Both arrays must keep the same order, since a name's index picks its field: "analyticsUrl" is
  // found at index 1 and written to `read.analyticsUrl`.
  std::string* fields[] = {&read.remoteConfigUrl, &read.analyticsUrl, &read.crashReportUrl};
  const char* names[] = {"remoteConfigUrl", "analyticsUrl", "crashReportUrl"};
  for (const auto& item : document.items()) {
    const std::string& key = item.key();
    const auto& value = item.value();
    const auto* name = std::find_if(std::begin(names), std::end(names), [&](const char* n) { return key == n; });
    if (name == std::end(names)) {
      error = "unknown setting \"" + key + "\"";
      return settings;
    }
    if (!value.is_string() || !IsUrlOrEmpty(value.get<std::string>())) {
      error = "\"" + key + "\" must be an http(s) URL or empty";
      return settings;
    }
    *fields[name - std::begin(names)] = value.get<std::string>();
  }
  return read;
}

const DeploymentSettings& DeploymentSettings::Main() {
  static const DeploymentSettings settings = [] {
    const std::optional<std::string> text = AssetLoader::Main().LoadText(kAssetPath);
    std::string error;
    // A missing file is parsed as an empty object, so the keys from the environment are still
    // filled in.
    DeploymentSettings read = Parse(text ? *text : "{}", error);
    if (!text) error = "the file is missing";
    if (!error.empty()) {
      Log::Error("deployment settings " + std::string(kAssetPath) + ".json: " + error +
                 "; every outside service runs as if unset");
    }
    return read;
  }();
  return settings;
}

}  // namespace glimmora
