/*
 * Checks which links count as openable and that only those reach the opener, here a function that
 * records them instead of starting a browser.
 */
#include "engine/platform/OpenUrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace glimmora {
namespace {

TEST(OpenUrl, AcceptsOnlyWebLinks) {
  const std::pair<const char*, bool> cases[] = {
      {"https://example.com/privacy", true},
      {"http://example.com", true},
      {"HTTPS://Example.com/a?b=c#d", true},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"market://details?id=x", false},
      {"mailto:someone@example.com", false},
      {"httpx://example.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--flag", false},
      {"example.com", false},
      {"", false},
  };
  for (const auto& [url, openable] : cases) EXPECT_EQ(IsOpenableUrl(url), openable) << url;
}

TEST(OpenUrl, HandsOnlyAcceptedLinksToTheOpener) {
  std::vector<std::string> opened;
  bool answer = true;
  SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return answer;
  });

  LogCapture log;
  EXPECT_TRUE(OpenUrl("https://example.com/terms"));
  EXPECT_FALSE(OpenUrl("file:///home/ana/secret.txt"));
  EXPECT_EQ(log.CountErrors(), 1);
  EXPECT_TRUE(log.Contains("only http:// and https://"));
  // The opener holds this variable by reference, so from here it reports failure, which OpenUrl
  // passes on.
  answer = false;
  EXPECT_FALSE(OpenUrl("http://example.com/offline"));

  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/terms", "http://example.com/offline"}));
  // The opener refers to local variables and must be removed before they go.
  SetUrlOpener({});
}

}  // namespace
}  // namespace glimmora
