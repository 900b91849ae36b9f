#pragma once
// The list of font faces the game can draw with and the fallback chains text styles name, as
// read from content/Fonts/fonts.json. Files are found at run time in the listed folders.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glimmora {

class AssetLoader;

// Code points first..last, both included.
struct CodeRange {
  char32_t first = 0;
  char32_t last = 0;
};

struct FontFaceInfo {
  std::string id;
  std::string file;                    // file name, looked up in the manifest's folders in order
  int index = 0;                       // face index inside a collection (.ttc)
  std::vector<std::string> scripts;    // ISO 15924 tags this face is meant for ("Latn", "Arab")
  std::vector<std::string> languages;  // when not empty: preferred only for text in these languages
  // When not empty: the face holds characters of these ranges only (ascending, apart), as a face
  // cut from a bigger font does; it is neither tried nor fetched for any other character.
  std::vector<CodeRange> ranges;

  // Whether `c` lies in the face's ranges (always, for a face without ranges).
  bool MayHold(char32_t c) const;
};

struct FontChain {
  std::string name;
  std::vector<int> faces;  // indices into FontManifest::faces, in fallback order
};

struct FontManifest {
  std::vector<std::filesystem::path> folders;
  std::vector<FontFaceInfo> faces;
  std::vector<FontChain> chains;

  // Parses manifest JSON; relative folders are taken from baseFolder. Logs and returns none
  // when the text is not a usable manifest (a chain naming an unknown face is one).
  static std::optional<FontManifest> Parse(std::string_view json, const std::filesystem::path& baseFolder);
  // Reads and parses a manifest file; relative folders are taken from the file's own folder.
  static std::optional<FontManifest> Load(const std::filesystem::path& file);
  // The game's own manifest, the asset "Fonts/fonts" (.json); none, with an error line, when it
  // is missing or unusable.
  static std::optional<FontManifest> FromAssets(const AssetLoader& assets);
};

}  // namespace glimmora
