/*
 * Finds a slot's numbered SVG files and loads each into a PieceSource. FindPieces first collects
 * the paths by id, then reads them in id order, so a piece's position in the returned vector
 * equals its id. The SVG is not parsed as XML: LayerGroups searches the raw text. Badly named
 * files are all logged before the call fails, while a gap or a failed read ends it at once.
 */
#include "tools/art/PieceSource.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "tools/art/MarkerColours.h"

namespace glimmora {
namespace {

// The names of the groups with id "layer-<name>", in file order, each once.
std::vector<std::string> LayerGroups(const std::string& text) {
  std::vector<std::string> groups;
  for (std::size_t at = text.find("layer-"); at != std::string::npos; at = text.find("layer-", at + 1)) {
    // Accept only a match that opens an id value, in either quote style; a reference such as
    // "#layer-hair" has no id= and quote right before it and is passed over. The at < 4 test keeps
    // the look back inside the text.
    if (at < 4 || (text[at - 1] != '"' && text[at - 1] != '\'') || text.compare(at - 4, 3, "id=") != 0) continue;
    const std::size_t tag = text.rfind('<', at);
    // The nearest '<' before the id must open a g element; the space after it rules out longer
    // element names such as glyph.
    if (tag == std::string::npos || text.compare(tag, 2, "<g") != 0 ||
        !std::isspace(static_cast<unsigned char>(text[tag + 2]))) {
      continue;
    }
    std::size_t end = at + 6;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
    const std::string name = text.substr(at + 6, end - at - 6);
    if (!name.empty() && std::find(groups.begin(), groups.end(), name) == groups.end()) groups.push_back(name);
  }
  return groups;
}

// The id in a file name "<slot>_<id>.svg" (decimal, no leading zeros); none for other names.
std::optional<int> PieceId(const std::string& fileName, const std::string& slot) {
  const std::string prefix = slot + "_", suffix = ".svg";
  if (fileName.size() <= prefix.size() + suffix.size() || !fileName.starts_with(prefix) ||
      !fileName.ends_with(suffix)) {
    return std::nullopt;
  }
  const std::string digits = fileName.substr(prefix.size(), fileName.size() - prefix.size() - suffix.size());
  const bool decimal = std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
  // Six digits at most keep std::stoi within int, and refusing leading zeros gives each id one
  // spelling: "7" passes, "07" does not.
  if (!decimal || digits.size() > 6 || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
  return std::stoi(digits);
}

}  // namespace

std::optional<std::vector<PieceSource>> FindPieces(const std::filesystem::path& characterDir, const std::string& slot) {
  const std::filesystem::path folder = characterDir / slot;
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return std::vector<PieceSource>{};
  std::map<int, std::filesystem::path> files;
  bool ok = true;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".svg") continue;
    const std::optional<int> id = PieceId(name, slot);
    if (!id) {
      Log::Error(entry.path().string() + ": piece files are named " + slot + "_<id>.svg");
      ok = false;
      continue;
    }
    files.emplace(*id, entry.path());
  }
  std::vector<PieceSource> pieces;
  for (const auto& [id, file] : files) {
    // The map is sorted, so each id must equal the number of pieces already built; ids 0, 1, 3
    // stop at 3 with 2 reported missing.
    if (id != static_cast<int>(pieces.size())) {
      Log::Error(folder.string() + ": ids must count from 0 without gaps; " + slot + "_" +
                 std::to_string(pieces.size()) + ".svg is missing");
      return std::nullopt;
    }
    std::optional<std::string> text = ReadTextFile(file);
    if (!text) return std::nullopt;
    PieceSource& piece = pieces.emplace_back();
    piece.slot = slot;
    piece.id = id;
    piece.file = file;
    piece.groups = LayerGroups(*text);
    piece.hasMarkers = HasMarkers(*text);
    piece.text = std::move(*text);
  }
  if (!ok) return std::nullopt;
  return pieces;
}

}  // namespace glimmora
