/*
 * Checks how a locale becomes a language name and where the language is taken from: the override
 * first, then the environment variables.
 */
#include "engine/platform/SystemLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace glimmora {

TEST(SystemLanguage, LocalesMapToPlatformNames) {
  // The region or script matters for Chinese, and a bare "zh" stays plain "Chinese"; endings such
  // as ".UTF-8" and "@euro" are ignored.
  const std::pair<const char*, const char*> cases[] = {
      {"pt_BR.UTF-8", "Portuguese"}, {"vi_VN", "Vietnamese"},           {"zh", "Chinese"},
      {"zh_CN.UTF-8", "ChineseSimplified"}, {"zh_TW", "ChineseTraditional"}, {"zh-Hant", "ChineseTraditional"},
      {"de_DE@euro", "German"},      {"C", "English"},                  {"xx_YY", "Unknown"},
  };
  for (const auto& [locale, name] : cases) EXPECT_EQ(LanguageFromLocale(locale), name) << locale;
}

TEST(SystemLanguage, FirstSetVariableWinsAndTheOverrideBeatsThem) {
  // An empty variable counts as not set, so LC_ALL decides, ahead of LANG.
  setenv("LANGUAGE", "", 1);
  setenv("LC_ALL", "ko_KR.UTF-8", 1);
  setenv("LANG", "en_US.UTF-8", 1);
  EXPECT_EQ(SystemLanguage(), "Korean");
  // Of a list separated by colons, the first entry is used.
  setenv("LANGUAGE", "th_TH:en", 1);
  EXPECT_EQ(SystemLanguage(), "Thai");

  SetSystemLanguageOverride("Hindi");
  EXPECT_EQ(SystemLanguage(), "Hindi");
  // The override takes a locale as well as a language name.
  SetSystemLanguageOverride("ja_JP");
  EXPECT_EQ(SystemLanguage(), "Japanese");
  SetSystemLanguageOverride("");
  EXPECT_EQ(SystemLanguage(), "Thai");
  unsetenv("LANGUAGE");
  unsetenv("LC_ALL");
}

}  // namespace glimmora
