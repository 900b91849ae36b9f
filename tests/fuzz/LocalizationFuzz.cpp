// A localization table through the asset loader: the input is "Localization/Fuzz.json". Every
// key a table that loads holds must look up to its own text once the language is active.
#include <filesystem>

#include "engine/assets/AssetLoader.h"
#include "engine/localization/Localization.h"
#include "engine/io/Json.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glimmora;
  fuzz::QuietLog();
  const std::filesystem::path folder = fuzz::ScratchFolder() / "Localization";
  std::filesystem::create_directories(folder);
  fuzz::WriteInput(folder / "Fuzz.json", data, size);
  Localization tables;
  if (tables.LoadTables(AssetLoader({fuzz::ScratchFolder()})) == 0) return 0;
  tables.SetLanguage("Fuzz");
  std::string error;
  const std::optional<json_detail::Json> json = json_detail::Parse(fuzz::AsText(data, size), error);
  if (!json || !json->is_object()) fuzz::Fail("a table that is not a JSON object was read");
  for (const auto& [key, text] : json->items()) {
    if (text.is_string() && tables.Get(key) != text.get<std::string>()) fuzz::Fail("a key looks up to another text");
  }
  return 0;
}
