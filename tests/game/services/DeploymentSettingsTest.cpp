/*
 * Checks how DeploymentSettings::Parse turns a JSON text into service URLs and an analytics key. A
 * good text fills the URLs; a bad one fills `error` and leaves the URLs empty. The key is read
 * from an environment variable during the parse, so it is set even when the text is refused.
 */
#include "game/services/DeploymentSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace glimmora {
namespace {

TEST(DeploymentSettings, ReadsTheThreeUrls) {
  std::string error;
  const DeploymentSettings settings = DeploymentSettings::Parse(
      R"({"remoteConfigUrl": "https://example.org/config", "analyticsUrl": "http://127.0.0.1:9/e",
          "crashReportUrl": ""})",
      error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(settings.remoteConfigUrl, "https://example.org/config");
  EXPECT_EQ(settings.analyticsUrl, "http://127.0.0.1:9/e");
  EXPECT_EQ(settings.crashReportUrl, "");
}

TEST(DeploymentSettings, AMalformedFileLeavesEveryServiceUnset) {
  const char* cases[] = {
      "not json",
      R"(["https://example.org"])",
      R"({"remoteConfigUrl": "https://example.org", "analyticsUrl": 5})",
      R"({"remoteConfigUrl": "https://example.org", "analyticsURL": "https://example.org"})",
      R"({"remoteConfigUrl": "https://example.org", "crashReportUrl": "file:///etc/passwd"})",
  };
  // The last three cases pair a good remoteConfigUrl with one bad entry: a number, a misspelt key,
  // a file URL. The good URL must be dropped too.
  for (const char* text : cases) {
    std::string error;
    const DeploymentSettings settings = DeploymentSettings::Parse(text, error);
    EXPECT_NE(error, "") << text;
    EXPECT_EQ(settings.remoteConfigUrl, "") << text;
    EXPECT_EQ(settings.analyticsUrl, "") << text;
    EXPECT_EQ(settings.crashReportUrl, "") << text;
  }
}

TEST(DeploymentSettings, KeysComeFromTheEnvironmentOnly) {
  setenv(DeploymentSettings::kAnalyticsKeyVariable, "secret-a", 1);
  std::string error;
  // A key written into the file is refused, not used.
  const DeploymentSettings fromFile = DeploymentSettings::Parse(R"({"analyticsKey": "in-the-file"})", error);
  EXPECT_NE(error, "");
  EXPECT_EQ(fromFile.analyticsKey, "secret-a");
  // The error text must not quote the key, as errors tend to end up in logs.
  EXPECT_EQ(error.find("secret-a"), std::string::npos);
  unsetenv(DeploymentSettings::kAnalyticsKeyVariable);
  EXPECT_EQ(DeploymentSettings::Parse("{}", error).analyticsKey, "");
}

}  // namespace
}  // namespace glimmora
