/*
 * Turns the JSON font manifest into checked lists of folders, faces and chains. FromAssets() finds
 * the file, Load() reads it and Parse() builds the result; a failure logs a line through Fail()
 * and returns none, not a partial manifest. Faces are parsed before chains because chains refer to
 * them by position, and FontLibrary builds its fonts in the same order.
 */
#include "engine/text/FontManifest.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"

namespace glimmora {
namespace {

using Json = nlohmann::json;

std::vector<std::string> StringList(const Json& object, const char* key) {
  std::vector<std::string> list;
  auto it = object.find(key);
  if (it == object.end() || !it->is_array()) return list;
  for (const Json& item : *it) {
    if (item.is_string()) list.push_back(item.get<std::string>());
  }
  return list;
}

std::optional<FontManifest> Fail(const std::string& why) {
  Log::Error("text: font manifest unusable: " + why);
  return std::nullopt;
}

// "3400-4DBF 4E00 AC00-D7A3": hexadecimal code points and first-last ranges, separated by
// blanks, ascending and apart. None when the text is not of that form.
std::optional<std::vector<CodeRange>> ParseRanges(std::string_view text) {
  std::vector<CodeRange> ranges;
  // Reads digits from `at` and leaves it on the first character not used. At most six are taken,
  // so the value cannot overflow; a seventh stays behind and fails the check for a blank after the
  // range.
  auto hex = [&](std::size_t& at, char32_t& value) {
    const std::size_t start = at;
    value = 0;
    for (; at < text.size() && std::isxdigit(static_cast<unsigned char>(text[at])) && at - start < 6; ++at) {
      const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[at])));
      value = value * 16 + static_cast<char32_t>(c <= '9' ? c - '0' : c - 'a' + 10);
    }
    return at > start && value <= 0x10FFFF;
  };
  for (std::size_t at = 0; at < text.size();) {
    if (text[at] == ' ') {
      ++at;
      continue;
    }
    CodeRange range;
    if (!hex(at, range.first)) return std::nullopt;
    range.last = range.first;
    if (at < text.size() && text[at] == '-' && !hex(++at, range.last)) return std::nullopt;
    if (at < text.size() && text[at] != ' ') return std::nullopt;
    // Reversed, overlapping or repeated ranges are refused because MayHold() searches by halves
    // and looks at a single range. Ranges that merely touch, such as 41-5A and 5B, pass.
    if (range.last < range.first || (!ranges.empty() && range.first <= ranges.back().last)) return std::nullopt;
    ranges.push_back(range);
  }
  return ranges;
}

}  // namespace

// Finds the first range that starts after `c`; only the one before it can hold `c`. With
// 3400-4DBF, 4E00 and AC00-D7A3, 4E01 stops at AC00, steps back to 4E00 and is refused, while 20
// has no range before it.
bool FontFaceInfo::MayHold(char32_t c) const {
  if (ranges.empty()) return true;
  auto after = std::upper_bound(ranges.begin(), ranges.end(), c,
                                [](char32_t value, const CodeRange& range) { return value < range.first; });
  return after != ranges.begin() && c <= std::prev(after)->last;
}

std::optional<FontManifest> FontManifest::Parse(std::string_view json, const std::filesystem::path& baseFolder) {
  const Json root = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) return Fail("not a JSON object");

  FontManifest manifest;
  for (const std::string& folder : StringList(root, "folders")) {
    std::filesystem::path path(folder);
    manifest.folders.push_back(path.is_absolute() ? path : (baseFolder / path).lexically_normal());
  }

  auto faces = root.find("faces");
  if (faces == root.end() || !faces->is_array()) return Fail("no faces");
  for (const Json& face : *faces) {
    if (!face.is_object() || !face.contains("id") || !face["id"].is_string() || !face.contains("file") ||
        !face["file"].is_string()) {
      return Fail("a face without id or file");
    }
    FontFaceInfo info;
    info.id = face["id"].get<std::string>();
    info.file = face["file"].get<std::string>();
    if (face.contains("index") && face["index"].is_number_integer()) info.index = face["index"].get<int>();
    info.scripts = StringList(face, "scripts");
    info.languages = StringList(face, "languages");
    if (face.contains("ranges")) {
      std::optional<std::vector<CodeRange>> ranges;
      if (face["ranges"].is_string()) ranges = ParseRanges(face["ranges"].get<std::string>());
      // An empty list would mean a face without limits, so a blank "ranges" text is refused rather
      // than read that way.
      if (!ranges || ranges->empty()) return Fail("face '" + info.id + "' has ranges that are not ascending hex ranges");
      info.ranges = std::move(*ranges);
    }
    manifest.faces.push_back(std::move(info));
  }

  auto chains = root.find("chains");
  if (chains == root.end() || !chains->is_object() || chains->empty()) return Fail("no chains");
  // nlohmann::json keeps object keys sorted by default, so chains come out in name order, not file
  // order. FontLibrary::Chain() gives the first of them for an unknown name: "body" before
  // "title".
  for (const auto& [name, ids] : chains->items()) {
    FontChain chain{name, {}};
    if (!ids.is_array()) return Fail("chain '" + name + "' is not a list");
    for (const Json& id : ids) {
      int found = -1;
      // An entry that is not a string skips the search and ends as an unknown face. The search
      // does not stop at a match, so of faces sharing an id the last is taken.
      for (std::size_t i = 0; i < manifest.faces.size() && id.is_string(); ++i) {
        if (manifest.faces[i].id == id.get<std::string>()) found = static_cast<int>(i);
      }
      if (found < 0) return Fail("chain '" + name + "' names an unknown face " + id.dump());
      chain.faces.push_back(found);
    }
    manifest.chains.push_back(std::move(chain));
  }
  return manifest;
}

std::optional<FontManifest> FontManifest::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Fail("cannot read " + file.string());
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.parent_path());
}

std::optional<FontManifest> FontManifest::FromAssets(const AssetLoader& assets) {
  const std::optional<std::filesystem::path> file = assets.Find("Fonts/fonts", ".json");
  if (!file) return Fail("no font manifest Fonts/fonts.json in the content; texts will not be drawn");
  return Load(*file);
}

}  // namespace glimmora
