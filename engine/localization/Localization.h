#pragma once
// The game's texts in every language: one table per language, key → text, authored as one JSON
// file per language under the asset folder "Localization" (Localization/English.json, ...), so a
// translator edits one plain file. The active language is set by its name (the file's name).
// A key missing from the active table shows the key itself and logs one error line per key.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Subject.h"

namespace glimmora {

class AssetLoader;

class Localization {
 public:
  static Localization& Main();

  // Reads every table of the "Localization" folder; tables that do not parse are skipped with
  // an error line. Returns how many tables were read.
  int LoadTables(const AssetLoader& loader);
  // Adds (or replaces) one table from its JSON text (an object of key → text); false with an
  // error line when the text is not such an object.
  bool AddTable(std::string language, std::string_view jsonText);

  // Makes `language` active and notifies listeners. A name without a table is kept as it is:
  // every lookup then shows its key.
  void SetLanguage(std::string_view language);
  const std::string& CurrentLanguage() const { return current; }
  bool HasLanguage(std::string_view language) const;
  std::vector<std::string> Languages() const;

  // The text of `key` in the active language, or the key itself when there is none.
  const std::string& Get(const std::string& key);

  // Publishes the new language name after every SetLanguage.
  Subject<std::string> languageChanged;

 private:
  using Table = std::map<std::string, std::string, std::less<>>;
  std::map<std::string, Table, std::less<>> tables;
  std::string current = "English";
  std::map<std::string, bool, std::less<>> reportedMissing;  // "language/key" logged once
};

}  // namespace glimmora
