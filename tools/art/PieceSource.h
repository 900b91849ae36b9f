#pragma once
// One piece's art source, content/character/<slot>/<slot>_<id>.svg: its text, the layer groups
// it draws on (top-level groups with id "layer-<name>") and whether it uses marker colours.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace glimmora {

struct PieceSource {
  std::string slot;
  int id = 0;
  std::filesystem::path file;
  std::string text;
  std::vector<std::string> groups;  // layer names in file order; empty: the whole piece is one layer
  bool hasMarkers = false;

  // "<slot>_<id>", the name of its icon and the stem of its pictures' names.
  std::string Name() const { return slot + "_" + std::to_string(id); }
};

// The pieces of `slot` in `characterDir`/<slot>/, in id order. A folder that is missing has no
// pieces. None, with error lines, when a file breaks the naming rule, the ids have a gap, or a
// file cannot be read.
std::optional<std::vector<PieceSource>> FindPieces(const std::filesystem::path& characterDir, const std::string& slot);

}  // namespace glimmora
