#pragma once
// The device's language, as the platform names it: "English", "Portuguese", "Chinese",
// "ChineseSimplified", "ChineseTraditional", ... ("Unknown" when it cannot tell). On Linux it is
// read from the locale variables LANGUAGE, LC_ALL, LC_MESSAGES and LANG, first set wins; the
// game's --system-language option overrides it.
#include <string>
#include <string_view>

namespace glimmora {

std::string SystemLanguage();
// Overrides what SystemLanguage() reports; an empty name goes back to the environment.
// Accepts a platform name ("Portuguese") or a locale ("pt_BR.UTF-8").
void SetSystemLanguageOverride(std::string_view nameOrLocale);
// The platform name for a locale string such as "pt_BR.UTF-8", "zh_TW" or "ar".
std::string LanguageFromLocale(std::string_view locale);

}  // namespace glimmora
