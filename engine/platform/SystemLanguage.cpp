/*
 * Names the language from an override if one is set, otherwise from the first locale variable that
 * holds a value. Environment values and locale overrides pass through the same parser and table,
 * so both yield the same spellings. An override is resolved once, when it is set, while the
 * environment is read again on each call. Codes the table does not know become "Unknown" instead
 * of an error.
 */
#include "engine/platform/SystemLanguage.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace glimmora {
namespace {

std::string& Override() {
  static std::string value;
  return value;
}

// Keep the size equal to the number of entries: a spare slot would hold an empty code, which an
// empty locale would then match. Chinese is absent because its name depends on the region.
constexpr std::array<std::pair<std::string_view, std::string_view>, 38> kLanguages{{
    {"af", "Afrikaans"}, {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},   {"cs", "Czech"},      {"da", "Danish"},     {"nl", "Dutch"},      {"en", "English"},
    {"et", "Estonian"},  {"fo", "Faroese"},    {"fi", "Finnish"},    {"fr", "French"},     {"de", "German"},
    {"el", "Greek"},     {"he", "Hebrew"},     {"hi", "Hindi"},      {"hu", "Hungarian"},  {"is", "Icelandic"},
    {"id", "Indonesian"}, {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},     {"lv", "Latvian"},
    {"lt", "Lithuanian"}, {"nb", "Norwegian"}, {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"},
    {"ro", "Romanian"},  {"ru", "Russian"},    {"sk", "Slovak"},     {"es", "Spanish"},    {"sv", "Swedish"},
    {"th", "Thai"},      {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
}};

// Tells names from locales. The four names tested first are not in the table, so without them
// "ChineseSimplified" would be parsed as a locale and end up "Unknown".
bool IsPlatformName(std::string_view name) {
  if (name == "Chinese" || name == "ChineseSimplified" || name == "ChineseTraditional" || name == "Unknown") {
    return true;
  }
  for (const auto& [code, language] : kLanguages) {
    if (language == name) return true;
  }
  return false;
}

}  // namespace

std::string LanguageFromLocale(std::string_view locale) {
  // "pt_BR.UTF-8@euro" → language "pt", region/script "BR"
  locale = locale.substr(0, locale.find_first_of(".@"));
  const std::size_t sep = locale.find_first_of("_-");
  const std::string_view code = locale.substr(0, sep);
  const std::string_view region = sep == std::string_view::npos ? std::string_view{} : locale.substr(sep + 1);
  if (code == "zh") {
    // For example "zh_TW.UTF-8" is cut to "zh_TW", then split into "zh" and "TW", which gives
    // "ChineseTraditional".
    if (region == "CN" || region == "SG" || region == "Hans") return "ChineseSimplified";
    if (region == "TW" || region == "HK" || region == "MO" || region == "Hant") return "ChineseTraditional";
    return "Chinese";
  }
  if (code == "C" || code == "POSIX") return "English";
  for (const auto& [knownCode, language] : kLanguages) {
    if (knownCode == code) return std::string(language);
  }
  return "Unknown";
}

std::string SystemLanguage() {
  if (!Override().empty()) return Override();
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    std::string_view first(value);
    first = first.substr(0, first.find(':'));  // LANGUAGE may list several, best first
    // An empty first entry, as in ":de", moves on to the next variable. An unrecognised one does
    // not: it ends the search with "Unknown".
    if (!first.empty()) return LanguageFromLocale(first);
  }
  return "Unknown";
}

void SetSystemLanguageOverride(std::string_view nameOrLocale) {
  // "Portuguese" is stored as it is and "pt_BR.UTF-8" is stored as "Portuguese". An empty name is
  // stored empty, which SystemLanguage reads as no override.
  Override() = nameOrLocale.empty() || IsPlatformName(nameOrLocale) ? std::string(nameOrLocale)
                                                                    : LanguageFromLocale(nameOrLocale);
}

}  // namespace glimmora
