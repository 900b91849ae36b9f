/*
 * Holds one text table per language and answers lookups from the active one. LoadTables feeds each
 * text of the asset folder to AddTable, which parses it and puts the finished table in place.
 * SetLanguage changes only the name that Get looks up on each call, so tables and language may be
 * set in either order.
 */
#include "engine/localization/Localization.h"

#include <optional>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"

namespace glimmora {

Localization& Localization::Main() {
  static Localization localization;
  return localization;
}

int Localization::LoadTables(const AssetLoader& loader) {
  int count = 0;
  for (const auto& [language, text] : loader.LoadAllTexts("Localization")) {
    count += AddTable(language, text) ? 1 : 0;
  }
  return count;
}

bool Localization::AddTable(std::string language, std::string_view jsonText) {
  // The records' parser: a stray byte that is not UTF-8 reads as U+FFFD instead of costing the
  // language every text.
  std::string error;
  const std::optional<json_detail::Json> parsed = json_detail::Parse(jsonText, error);
  if (!parsed || !parsed->is_object()) {
    Log::Error("Localization table " + language + " is not a JSON object of texts; skipped" +
               (error.empty() ? "" : " (" + error + ")"));
    return false;
  }
  Table table;
  for (const auto& [key, value] : parsed->items()) {
    // A value that is not a string is dropped, so its key later counts as missing in Get.
    if (value.is_string()) table[key] = value.get<std::string>();
  }
  tables[std::move(language)] = std::move(table);
  return true;
}

void Localization::SetLanguage(std::string_view language) {
  // Set before publishing, so a listener that calls Get already reads the new language.
  current = std::string(language);
  languageChanged.Publish(current);
}

bool Localization::HasLanguage(std::string_view language) const { return tables.contains(language); }

std::vector<std::string> Localization::Languages() const {
  std::vector<std::string> names;
  for (const auto& [name, table] : tables) names.push_back(name);
  return names;
}

const std::string& Localization::Get(const std::string& key) {
  auto table = tables.find(current);
  if (table != tables.end()) {
    auto text = table->second.find(key);
    if (text != table->second.end()) return text->second;
  }
  const std::string marker = current + "/" + key;
  if (!reportedMissing.contains(marker)) {
    reportedMissing[marker] = true;
    Log::Error("Missing text for key \"" + key + "\" in " + current);
  }
  // Refers to the caller's own string, so the result lives no longer than the argument passed in.
  return key;
}

}  // namespace glimmora
